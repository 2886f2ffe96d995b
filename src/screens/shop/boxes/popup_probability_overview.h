#pragma once

#include "data/gift.h"
#include "data/save/data_save_shop.h"
#include "ui/frame/popup.h"

class Image;
class Label;

/// One row of the odds.
class ItemProbability : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int rarity, GiftType giftType, float percent);

private:
    Ref<Label> textTypeName;
    Ref<Label> textProbability;
    Ref<Image> rarityImage;
    Ref<Image> bar;
};

/// The odds of a box, from the tables that it is rolled with.
class PopupProbabilityOverview : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(TypeBoxEquipment typeBox);

private:
    void AddRows(int family, GiftType giftType, float share);

    Ref<Node> parentItems;
    Ref<ItemProbability> itemTemplate;
    Ref<Label> textName;
    Ref<Label> textTip;
    /// By box family.
    std::array<Ref<Node>, 2> allParentSkeletons;
};
