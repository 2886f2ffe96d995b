/*
 * Draws a timed pack and keeps its countdown running. `Show` looks the offer up, picks one gift to
 * feature, deals the others out to the gift cards and starts a routine that rewrites the timer
 * each second. That routine reports the end of the sale through `onOver`; `Show` does so itself
 * when there is nothing to feature. The same nodes serve one pack after another, so a new call
 * first stops the routine of the last one.
 */
#include "screens/shop/packs/pack_display.h"

#include <algorithm>

#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/star_row.h"
#include "screens/equipment/fuselage/fuselage_display.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(PackDisplay);

using language::LanguageManager::GetText;

namespace {

/// The pack's fuselage, or else its best item.
std::optional<Gift> FeaturedGift(std::span<const Gift> gifts) {
    const auto fuselage = std::ranges::find(gifts, GiftType::Spaceship, &Gift::type);
    return fuselage != gifts.end() ? *fuselage : DataBalanceShopBoxes::GetComboHeroGift(gifts);
}

}  // namespace

void PackDisplay::Describe(Fields& fields) {
    fields("giftCards", giftCards)("giftsOnShow", giftsOnShow)("textTimer", textTimer);
    fields("fuselageSkeleton", fuselageSkeleton)("heroItemImage", heroItemImage);
    fields("rarityImage", rarityImage)("pilotSkeleton", pilotSkeleton)("parentStars", parentStars);
    fields("skill", skill)("skillImage", skillImage)("textSkillInfo", textSkillInfo);
    fields("textDeal", textDeal)("textKind", textKind);
}

void PackDisplay::Show(const TimedPacks& packs, int id, std::function<void()> onOver) {
    // Stopped even if the new pack turns out to have nothing to show: an old routine left running
    // would go on writing the timer and then call its own `onOver`.
    countdown.Stop();
    const auto offer = packs.Find(id);
    const auto featured = offer ? FeaturedGift(offer->gifts) : std::nullopt;
    if (!featured) return onOver();
    // `giftsOnShow` must not exceed the number of gifts, as `subspan` does not check it. With 5
    // gifts and a `giftsOnShow` of 1, the cards get the second to the fifth.
    ShowGifts(std::span(offer->gifts).subspan(giftsOnShow));
    ShowFeatured(*featured);
    if (textDeal) textDeal->SetText(Format("-{0}%", offer->discount));
    // The routine outlives `offer`, so it gets the duration by value. It keeps `packs` by
    // reference, which holds because each kind is a static object.
    countdown = Run(IECountdown(packs, id, offer->duration, std::move(onOver)));
}

void PackDisplay::ShowGifts(std::span<const Gift> gifts) {
    for (size_t i = 0; i < giftCards.size(); ++i) {
        // Spare cards are hidden, so 4 gifts on 6 cards leave two out of sight. Gifts beyond the
        // last card are not shown.
        giftCards[i]->node->SetActive(i < gifts.size());
        if (i >= gifts.size()) continue;
        DataGiftBox card = DataGiftBox::GetDataGift(gifts[i]);
        card.number = gifts[i].IsBlueprint() ? gifts[i].number : 0;
        giftCards[i]->SetGift(card, true, /*keepTemplateSize=*/true);
    }
}

void PackDisplay::ShowFeatured(const Gift& gift) {
    const bool isFuselage = gift.type == GiftType::Spaceship;
    fuselageSkeleton->node->SetActive(isFuselage);
    heroItemImage->node->SetActive(!isFuselage);
    if (isFuselage) {
        ShowFuselageFigure(*fuselageSkeleton, gift.id);
    } else {
        heroItemImage->SetSprite(DataCommon::GetGiftIconSprite(gift));
    }
    rarityImage->SetSprite(
        SpriteAt(DataCommon::Instance()->allRarityChar, ItemCatalogue::RarityOf(gift.id)));

    if (pilotSkeleton) {
        // An item brings no ship, so the pilot is then the one for the first squadron's ship, with
        // a negative id raised to 0.
        ShowPilotFigure(*pilotSkeleton,
                        isFuselage ? gift.id : std::max(DataSaveEquipments::IdSpaceship(0), 0));
    }
    if (parentStars) parentStars->SetStar(ItemCatalogue::RankOf(gift.id));
    if (textKind) textKind->node->SetActive(!isFuselage);
    if (textKind && !isFuselage) {
        // Whole division turns an item's id into its kind: if `idsPerKind` were 100, id 305 would
        // be of kind 3.
        textKind->SetText(GetText(Format("txt_type_equipment_name_{0}", gift.id / idsPerKind)));
    }
    if (skill) skill->SetActive(isFuselage);
    if (skill && isFuselage) {
        skillImage->SetSprite(DataSpaceship::SkillIcon(gift.id));
        textSkillInfo->SetText(GetText(Format("txt_spaceship_skill_{0}", gift.id)));
    }
}

Routine PackDisplay::IECountdown(const TimedPacks& packs, int id, double duration,
                                 std::function<void()> onOver) {
    // A negative time skips the loop, so `onOver` runs without the timer being written.
    for (double elapsed; (elapsed = packs.SecondsOnSale(id)) >= 0;) {
        // With a duration of 3600, 3590 seconds on sale leave 10, while 3700 leave 0 instead of
        // -100. The zero is still written before the loop ends.
        const double left = std::max(duration - elapsed, 0.0);
        textTimer->SetText(Format("{0}: <color=yellow>{1}</color>", GetText("txt_end_in"),
                                  MyLibrary::ToString(left)));
        if (left <= 0 || !packs.IsOnSale(id)) {
            Log::Info("IsPackExpired");
            break;
        }
        co_await Seconds(1);
    }
    onOver();
}
