/*
 * Lists a box's odds as rows, computed from the balance tables when the popup is set up. Each kind
 * of gift has a share, and each rarity a weight within the family; their product makes a row.
 * Setup clears the old rows and then adds those for equipment before those for blueprints.
 */
#include "screens/shop/boxes/popup_probability_overview.h"

#include "app/string_formats.h"
#include "data/balance/shop/data_balance_shop_boxes.h"
#include "data/data_common.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/shop/boxes/box_family.h"

REGISTER_COMPONENT(ItemProbability, PopupProbabilityOverview);

using language::LanguageManager::GetText;

void ItemProbability::Describe(Fields& fields) {
    fields("textTypeName", textTypeName)("textProbability", textProbability);
    fields("rarityImage", rarityImage)("bar", bar);
}

void ItemProbability::Setup(int rarity, GiftType giftType, float percent) {
    // Every gift type other than Equipment reads as a blueprint, which suits the two types that
    // AddRows is called with.
    textTypeName->SetText(
        GetText(giftType == GiftType::Equipment ? "txt_equipment" : "txt_blueprint"));
    textProbability->SetText(ToText(percent, "#,###'%'"));
    rarityImage->SetSprite(SpriteAt(DataCommon::Instance()->allRarityChar, rarity));
    // The bar takes a fraction where the text takes a percentage: 25 fills a quarter.
    bar->amount = percent / 100;
    bar->color = StringFormats::GetRarityTierColor(rarity);
}

void PopupProbabilityOverview::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("parentItems", parentItems)("itemTemplate", itemTemplate);
    fields("textName", textName)("textTip", textTip)("allParentSkeletons", allParentSkeletons);
}

void PopupProbabilityOverview::Setup(TypeBoxEquipment typeBox) {
    Show();
    const int family = BoxFamilyOf(typeBox);
    allParentSkeletons[family]->SetActive(true);
    // Picks the other of two families, so a third would need a loop here.
    allParentSkeletons[1 - family]->SetActive(false);
    textName->SetText(BoxTitle(typeBox));
    textTip->node->SetActive(typeBox == TypeBoxEquipment::RaceX10);
    textTip->SetText(Format(GetText("txt_legendary_chestsx10"), "<color=#FFA900>", "</color>"));

    // The rows are cloned anew at each showing and would pile up otherwise.
    parentItems->DestroyChildren();
    const auto [itemShare, blueprintShare] = DataBalanceShopBoxes::AllTypeProbability;
    AddRows(family, GiftType::Equipment, itemShare);
    AddRows(family, GiftType::BlueprintEquipment, blueprintShare);
}

void PopupProbabilityOverview::AddRows(int family, GiftType giftType, float share) {
    const auto weights = DataBalanceShopBoxes::AllRarityProbability(family);
    for (int rarity = 0; rarity < std::ssize(weights); ++rarity) {
        // Both factors are percentages, hence the division: a weight of 50 in a share of 20 gives
        // 10 percent.
        const float percent = weights[rarity] * share / 100;
        // A rarity that cannot come gets no row, while its index still counts, so the icons and
        // colours stay matched.
        if (percent > 0) Clone(itemTemplate, parentItems)->Setup(rarity, giftType, percent);
    }
}
