#pragma once

#include "ui/frame/popup.h"

/// Asks for one to five stars, and sends a player who gives them all to the game's store page.
class BoardRateUs : public Popup {
public:
    void Describe(Fields& fields) override;
    /// Shows it. The callback hears only of a confirmed rating.
    void Setup(std::function<void(int stars)> rateCallback);

private:
    void SetStar(int count);
    void Confirm();

    Ref<Node> btnConfirm;
    std::vector<Ref<Node>> stars;

    int star = 0;
    std::function<void(int)> callback;
};
