#pragma once

#include "ui/frame/popup.h"

/// The last stop before an arena run. Its talent and overdrive panels are the stage board's, and
/// look after themselves.
class PopupQuickPlay : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(std::function<void()> onClickPlay);

private:
    void OnClickPlay();

    std::function<void()> onClickPlay;
};
