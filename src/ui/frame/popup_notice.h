#pragma once

#include "ui/frame/popup.h"

class Label;

/// A question with a confirm and a cancel button.
class PopupNotice : public Popup {
public:
    void Describe(Fields& fields) override;

    /// Shows it. Either callback may be empty. With `isAutoExit` an answer also closes it.
    void Setup(std::function<void(bool)> onConfirm, std::function<void()> onExit, bool isAutoExit);
    virtual void OnClickConfirm() { Answer(true); }
    virtual void OnClickCancel() { Answer(false); }

    std::function<void(bool)> onConfirm;

private:
    void Answer(bool isConfirmed);

    bool isAutoExit = true;
};

/// A notice whose text comes from code. It closes itself.
class PopupNoticeText : public PopupNotice {
public:
    void Describe(Fields& fields) override;
    void Setup(std::string text, std::function<void(bool)> onConfirm = {},
               std::function<void()> onExit = {});

private:
    Ref<Label> textNotice;
};
