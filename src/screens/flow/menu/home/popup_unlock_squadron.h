#pragma once

#include "ui/frame/popup_notice.h"

class PopupNotEnoughResources;

/// Offers a squadron slot, for free or for rubies.
class PopupUnlockSquadron : public PopupNotice {
public:
    void Describe(Fields& fields) override;

    /// `onAnswer` is told whether the slot has been unlocked.
    void Setup(int slot, std::function<void(bool)> onAnswer);
    void OnClickConfirm() override;

private:
    Ref<Label> textPrice;
    Ref<PopupNotEnoughResources> popupNoRuby;

    int squadronIndex = 0;
};
