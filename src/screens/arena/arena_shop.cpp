/*
 * Sells blueprint bundles for arena medals from a stored list of offers. `Setup` shows the list
 * and starts a poll, which draws a new list when the rotation is due and otherwise just moves the
 * countdown on. A tap on a card leads through `AskToBuy` and the confirming popup to `Buy`. These
 * steps share no list in memory: each loads the stored one and finds its offer by index.
 */
#include "screens/arena/arena_shop.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/blueprint_icon.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_arena.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "screens/rewards/reward_views.h"
#include "screens/shop/offers/stored_offers.h"
#include "screens/shop/shop_bundle.h"
#include "ui/frame/popup_notice.h"

using DataSaveResources::ArenaMedal;
using language::LanguageManager::GetText;

REGISTER_COMPONENT(ArenaShop);

namespace {

using Offers = std::vector<BlueprintBundleData>;

constexpr Rotation rotation{"TIME_ARENA_RESET_BLUEPRINT", 6 * 3600,
                            DataSaveArena::ResetBlueprintDailyCount};
constexpr int numberPack = 12;
constexpr int blueprintsPerOffer = 10;
constexpr float fuselagePercent = 20;
constexpr int leastSaleOff = 20;
constexpr int mostSaleOff = 30;

BlueprintBundleData DrawOffer() {
    using namespace DataSaveEquipments;
    // A roll below 20 out of 100 picks from the spaceship list, so about one offer in five is of
    // that kind.
    const bool isFuselage = gameRandom.Range(0.f, 100.f) < fuselagePercent;
    const std::vector<int> ids = (isFuselage ? DefaultSpaceshipDatas() : DefaultDatas()).Keys();
    // `IsSound` accepts discounts of 20 to 30, so the `+ 1` relies on an integer range that leaves
    // out its upper end; a drawn 31 would make the offer unsound.
    return {.id = gameRandom.Pick(ids),
            .number = blueprintsPerOffer,
            .saleOff = static_cast<float>(gameRandom.Range(leastSaleOff, mostSaleOff + 1)),
            .stock = 1};
}

// Stock is left out of the check on purpose: a sold offer has stock 0 and must stay sound, or one
// purchase would get the list drawn anew.
bool IsSound(const BlueprintBundleData& offer) {
    return ItemCatalogue::Contains(offer.id) && offer.number == blueprintsPerOffer &&
           offer.saleOff >= leastSaleOff && offer.saleOff <= mostSaleOff;
}

constexpr StoredOffers<BlueprintBundleData> stored{DataSaveArena::DataBlueprintBundles, numberPack,
                                                   IsSound};

void ShowOffer(ShopBundleSale& card, int index, const BlueprintBundleData& offer) {
    const Gift gift = offer.Content();
    card.Setup(index,
               {.sprite = DataCommon::GetGiftIconSprite(gift),
                .number = Format("{0}{1:N0}", BlueprintIcon::TagById(offer.id), offer.number),
                .price = RubyText(offer.Price()),
                .status = DiscountText(offer.saleOff)});
    card.SetFrame(gift);
    if (offer.stock < 1) card.SetSoldOut();
}

}  // namespace

Offers ArenaShop::GetBlueprintBundleDatas() { return stored.LoadOrRoll(DrawOffer); }

void ArenaShop::ResetBuleprintDatas() { stored.Roll(DrawOffer); }

void ArenaShop::Describe(Fields& fields) {
    fields("cards", cards)("textTimeResetBlueprint", textTimeResetBlueprint);
    fields("popupConfirmBuyBlueprint", popupConfirmBuyBlueprint);
}

void ArenaShop::Setup() {
    Restart(timer, RewardViews::IEPoll([this] { UpdateCheckTimeToResetBlueprintBundles(); }));
    SetupBlueprintBundles();
}

void ArenaShop::UpdateCheckTimeToResetBlueprintBundles() {
    // The new list is stored before the cards are set up, because `SetupBlueprintBundles` reads it
    // back from storage.
    if (rotation.RenewIfDue()) {
        ResetBuleprintDatas();
        SetupBlueprintBundles();
        // Its question was about an offer that is gone.
        popupConfirmBuyBlueprint->node->SetActive(false);
    }
    textTimeResetBlueprint->SetText(GetText("txt_reset_after") + ": " +
                                    MyLibrary::SecondsToStringHHMMSS(rotation.SecondsLeft()));
}

void ArenaShop::SetupBlueprintBundles() {
    const Offers offers = GetBlueprintBundleDatas();
    for (int index = 0; index < std::ssize(cards); ++index) {
        const bool hasOffer = index < std::ssize(offers);
        cards[index]->node->SetActive(hasOffer);
        // `idBundle` has to be the index that `ShowOffer` gave the card, since `AskToBuy` uses it
        // as a position in the stored list.
        cards[index]->onClick = [this](ShopBundle& card) { AskToBuy(card.idBundle); };
        if (hasOffer) ShowOffer(*cards[index], index, offers[index]);
    }
}

void ArenaShop::AskToBuy(int index) {
    if (GetBlueprintBundleDatas().at(index).stock < 1) return;
    popupConfirmBuyBlueprint->Setup(GetText("txt_notice_buy_blueprint"), [this, index](bool buys) {
        if (buys) Buy(index);
    });
}

void ArenaShop::Buy(int index) {
    // Loaded again rather than kept from `AskToBuy`, as time passes before the player answers.
    // Stock and price are therefore checked on the current list.
    Offers offers = GetBlueprintBundleDatas();
    // This refers into the local copy, so the lowered stock is lost unless `Store` follows.
    BlueprintBundleData& offer = offers.at(index);
    if (offer.stock < 1) return;
    if (ArenaMedal() < offer.Price()) return Log::Info("Not enough medal to buy.");
    ArenaMedal.Add(-offer.Price());
    ItemCatalogue::AddBlueprints(offer.id, offer.number);
    --offer.stock;
    stored.Store(offers);
    // `ArenaSummary` listens for this event to show the new medal count.
    Events::Post(EventID::GRUpdate);
    SetupBlueprintBundles();
}
