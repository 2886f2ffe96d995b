#pragma once

#include "screens/rewards/pass/item_battle_pass.h"

class Box;
class ScrollView;

/// The scrolling tiers of the battle pass, first on top, with the line that runs down to the
/// player's level and a preview of the next milestone below the view.
class PassTrack : public Component {
public:
    using Handler = std::function<void(int tier, bool isSilver, GiftBox& card)>;

    void Describe(Fields& fields) override;
    void Update() override;

    /// Fills every row and jumps to the player's level.
    void Setup(const Handler& onClickItem, ItemBattlePass::Handler onClickItemDisplay);
    void Refresh(int tier);
    /// Moves the line and the view on to the player's level.
    Routine IEFocusScrollRect();

private:
    ItemBattlePass& RowOf(int tier) const;
    float ReachedLength() const;
    void UpdateLine(float length);
    float FocusOffset() const;
    void UpdateDisplay(int milestone);

    Ref<ScrollView> scrollRect;
    Ref<Node> parentItems;
    Ref<ItemBattlePass> itemExtended;
    Ref<Box> lineUnlocked;
    Ref<Box> panelLocked;
    Ref<ItemBattlePass> itemDisplay;
    Ref<Box> tabPreview;

    ItemBattlePass::Handler onClickItemDisplay;
    /// The tier in the preview; -1 for none.
    int milestoneShown = -1;
};
