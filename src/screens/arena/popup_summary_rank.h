#pragma once

#include "ui/frame/popup.h"

class Label;

namespace Arena {

class TierBadge;

/// How a season ended: the new tier, the player's place and the rewards of that place. It shows
/// the rewards and credits nothing.
class PopupSummaryRank : public Popup {
public:
    void Describe(Fields& fields) override;

    /// `rankIndex` is the tier that was played in, and `place` counts from 1.
    void Setup(int rankIndex, int place, int nextRank);

private:
    void ShowVerdict(int rankIndex, int place, int nextRank);
    Routine IEReveal(int rankIndex, int nextRank);

    Ref<Group> panelPopup;
    Ref<TierBadge> badge;
    /// Holds the badge, and travels from the panel's centre to `pointRank`.
    Ref<Node> parentRank;
    Ref<Node> pointRank;
    Ref<Node> fxRankUp;
    Ref<Node> fxRankDown;
    Ref<Label> textRankName;
    Ref<Label> textRankCongratulations;
    Ref<Label> textRankReached;
    Ref<Node> parentGifts;

    RoutineHandle revealing;
};

}  // namespace Arena
