#pragma once

#include "engine/behaviour.h"

class HomeHints;
class Label;
class ParticleSystem;
class PopupNotice;
class PopupNoticeText;
class PopupUnlockSquadron;
class Skeleton;

/// A landing pad of the home board, with the ship of one squadron.
class SquadronPad : public Component {
public:
    void Describe(Fields& fields) override;
    void Refresh(int slot);

private:
    Ref<Skeleton> ship;
    Ref<Label> textName;
    Ref<Node> locked;
    Ref<Node> vacant;
};

/// The home board's three squadron slots.
class HomeSquadrons : public Component {
public:
    /// The second squadron is open and carries nothing.
    static bool IsQuickEquipPending();

    void Describe(Fields& fields) override;

    void Refresh();
    /// Whether the first squadron can fly; if not, tells the player.
    bool CheckSquadron();

private:
    void OnClickSlotSquadron(int slot);
    void OpenEquipment(int slot);
    void ExplainLock(int slot);
    Routine IEFocusSquadron();

    std::vector<Ref<SquadronPad>> pads;
    Ref<HomeHints> hints;
    Ref<ParticleSystem> psFocusSquadron;
    Ref<PopupNotice> popupForceEquipSquadron;
    Ref<PopupNoticeText> popupNoticeText;
    Ref<PopupUnlockSquadron> popupUnlockSquadron;
};
