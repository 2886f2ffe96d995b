/*
 * Lets the player choose the item to wish for from a box family's list. Setup rebuilds the cards,
 * grouped by kind, then selects the saved wish through the same method that a tap uses. That
 * method moves the mark, saves the wish and fills the display, so there is no separate step to
 * confirm. A tap on the display opens the item's details instead.
 */
#include "screens/shop/boxes/popup_wishing_bottle.h"

#include "data/balance/shop/data_balance_shop_boxes.h"
#include "data/blueprint_icon.h"
#include "data/data_common.h"
#include "engine/core/enum_names.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/details/item_details.h"
#include "screens/shop/boxes/box_family.h"

REGISTER_COMPONENT(ItemBlueprint, PopupWishingBottle);

void ItemBlueprint::Describe(Fields& fields) {
    fields("iconImage", iconImage)("borderImage", borderImage);
    fields("blueprintImage", blueprintImage)("rarityImage", rarityImage);
    fields("OnClick", &ItemBlueprint::OnClick);
}

void ItemBlueprint::Setup(const Equipment& record, Click click) {
    // Keeps its own record, since the popup later reads the id from the card when it is chosen.
    equipment = record;
    onClick = std::move(click);
    const DataSpaceship& art = *DataCommon::Instance()->allSpriteEquipments;
    iconImage->SetSprite(DataSpaceship::ItemIcon(record.instanceId));
    borderImage->SetSprite(SpriteAt(art.allRankSprites, record.rarity));
    rarityImage->SetSprite(SpriteAt(art.allRaritySprites, record.rarity));
    blueprintImage->SetSprite(BlueprintIcon::GetSprite(record.rarity));
}

void ItemBlueprint::OnClick() {
    if (onClick) onClick(*this);
}

void PopupWishingBottle::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("list", list)("parentTemplate", parentTemplate);
    fields("itemEquipmentTemplate", itemEquipmentTemplate);
    fields("textHeader", textHeader)("display", display)("itemDetails", itemDetails);
}

void PopupWishingBottle::Setup(TypeBoxEquipment type) {
    // Has to be set before the rest, because the list, the title and the saved wish are all looked
    // up by it.
    typeBox = type;
    Show();
    textHeader->SetText(BoxTitle(typeBox));

    const auto cards = SetupEquipments();
    const auto wished = std::ranges::find(
        cards, WishOf(typeBox)(), [](const auto& card) { return card->equipment.instanceId; });
    // A wish that is not in the list falls back to the first card, so the table must hold at least
    // one item for the family.
    ItemBlueprint& chosen = wished == cards.end() ? *cards.front() : **wished;
    // This also saves: opening the popup with an unlisted wish stores the first card's item
    // without a tap.
    OnClickItemEquipment(chosen);
    // The cards are new, so the layout must settle before Reveal can find where the chosen one
    // lies.
    list->Content().Settle();
    list->Reveal(Box::Of(*chosen.node));
}

std::vector<Ref<ItemBlueprint>> PopupWishingBottle::SetupEquipments() {
    // The map orders the groups by the enum's value, while the ids inside a group keep the order
    // of the sorted table.
    std::map<TypeEquipment, std::vector<int>> idsByKind;
    for (const EquipmentSort& row : DataBalanceShopBoxes::GetListSorted(BoxFamilyOf(typeBox))) {
        idsByKind[KindOfItem(row.id)].push_back(row.id);
    }
    // Old groups are destroyed at once, since the loop below ends only when the child count drops
    // to zero.
    const Ref<Node> parentEquipments = list->Content().node;
    while (parentEquipments->ChildCount() > 0) parentEquipments->Child(0)->DestroyNow();
    std::vector<Ref<ItemBlueprint>> cards;
    for (const auto& [kind, ids] : idsByKind) {
        const Ref<Node> group = parentTemplate->Clone(parentEquipments);
        // The heading is the constant's own name and is not translated.
        group->Find("Title/Text")->Get<Label>()->SetText(std::string(EnumName(kind)));
        for (const int id : ids) {
            const auto card =
                cards.emplace_back(Clone(itemEquipmentTemplate, group->Find("Cards")));
            card->node->name = Format("Wish {0}", id);  // so that a script can tap it
            card->Setup(SavedRecord(id),
                        [this](ItemBlueprint& tapped) { OnClickItemEquipment(tapped); });
        }
    }
    return cards;
}

void PopupWishingBottle::OnClickItemEquipment(ItemBlueprint& card) {
    // At the first choice there is no earlier mark to hide. Hiding comes before showing, so
    // tapping the chosen card again leaves it marked.
    if (selectObject) selectObject->SetActive(false);
    selectObject = card.node->Find("Chosen");
    selectObject->SetActive(true);
    WishOf(typeBox).Set(card.equipment.instanceId);
    // The display gets the same record but another click, or tapping it would choose the item
    // again rather than explain it.
    display->Setup(card.equipment, std::bind_front(&PopupWishingBottle::OnClickInfo, this));
}

void PopupWishingBottle::OnClickInfo(ItemBlueprint& card) {
    itemDetails->Show(card.equipment.instanceId);
}
