#pragma once

#include "data/equipment.h"
#include "data/save/data_save_shop.h"
#include "ui/frame/popup.h"

class Image;
class ItemDetails;
class Label;
class ScrollView;

/// The card of an item's blueprints.
class ItemBlueprint : public Component {
public:
    using Click = std::function<void(ItemBlueprint&)>;

    void Describe(Fields& fields) override;
    void Setup(const Equipment& record, Click click);

    Equipment equipment;

private:
    void OnClick();

    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<Image> blueprintImage;
    Ref<Image> rarityImage;

    Click onClick;
};

/// Chooses the item whose blueprints a box favours. A tap on a card saves the wish at once.
class PopupWishingBottle : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(TypeBoxEquipment type);

private:
    /// Answers the cards in the order shown.
    std::vector<Ref<ItemBlueprint>> SetupEquipments();
    void OnClickItemEquipment(ItemBlueprint& card);
    void OnClickInfo(ItemBlueprint& card);

    Ref<ScrollView> list;
    Ref<Node> parentTemplate;
    Ref<ItemBlueprint> itemEquipmentTemplate;
    Ref<Label> textHeader;
    Ref<ItemBlueprint> display;
    Ref<ItemDetails> itemDetails;

    TypeBoxEquipment typeBox = TypeBoxEquipment::Normal;
    /// The glow of the chosen card.
    Ref<Node> selectObject;
};
