/*
 * Draws the two shop sections whose offers change with time, and handles their purchases and
 * rerolls. The base class owns the cards, the timer text and the reset button, while each subclass
 * supplies the offers, the way to reroll and the way to buy. `Setup` renews offers that are due
 * before drawing them, and `Tick` calls it again once the time is up. The offers themselves live
 * in the save and are read anew for each drawing and purchase, so a card holds no more than an
 * index into them.
 */
#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/blueprint_icon.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "screens/shop/board_shop.h"
#include "screens/shop/offers/blueprint_market.h"
#include "screens/shop/offers/equipment_sale.h"
#include "screens/shop/shop_bundle.h"

using language::LanguageManager::GetText;

namespace {

/// The new cards' time to turn over. A second tap within it is a slip, and would cost rubies.
constexpr float dealSeconds = 0.6f;

}  // namespace

/// Cards that change when their timer runs out, or sooner for rubies.
class RotatingOffers : public ShopSection {
public:
    void Describe(Fields& fields) override {
        fields("cards", cards)("textTimeReset", textTimeReset);
        fields("btnReset", btnReset)("textPriceReset", textPriceReset);
        fields("OnClickReset", &RotatingOffers::OnClickReset);
    }

protected:
    /// Takes the price and replaces the offers; false when the player cannot pay.
    virtual bool Reroll() = 0;
    virtual void Buy(int index) = 0;

    void ShowCard(int index, const Gift& gift, ShopBundle::Look look, bool isSoldOut) {
        ShopBundleSale& card = *cards.at(index);
        look.sprite = DataCommon::GetGiftIconSprite(gift);
        card.Setup(index, look);
        card.SetFrame(gift);
        card.onClick = [this](ShopBundle& tapped) { Buy(tapped.idBundle); };
        if (isSoldOut) card.SetSoldOut();
    }

    void ShowTimeLeft(const std::string& time) {
        textTimeReset->SetText(GetText("txt_reset_after") + ": " + time);
    }

    void ShowRerollPrice(int rubies) {
        textPriceReset->SetText(
            rubies > 0 ? Format("{0}<sprite name=ruby_icon>{1}", GetText("txt_reset"), rubies)
                       : GetText("txt_reset_now"));
    }

    // The price depends on the reroll counter, so it is charged before the counter goes up. A
    // refused payment leaves the counter as it was.
    bool PayReroll(const Rotation& rotation) {
        if (!Shop().Pay(rotation.RerollPrice())) return false;
        rotation.CountReroll();
        return true;
    }

    std::vector<Ref<ShopBundleSale>> cards;
    Ref<Node> btnReset;

private:
    void OnClickReset() {
        // The time is tested first because `Reroll` takes rubies as soon as it is called.
        if (Time::RealNow() < dealtAt || !Reroll()) return;
        dealtAt = Time::RealNow() + dealSeconds;
        Setup();
        // `Tick` brings the timer and the market's reroll price up to date at once, since the
        // reroll has just raised that price.
        Tick();
        for (const auto& card : cards) card->node->Get<Animator>()->SetTrigger("Deal");
    }

    Ref<Label> textTimeReset;
    Ref<Label> textPriceReset;

    double dealtAt = 0;
};

class MarketSection : public RotatingOffers {
public:
    void Setup() override {
        BlueprintMarket::CheckResetBlueprintDatas();
        ShowPacks();
    }

    // The price is kept up to date here because a new day makes the reroll free again.
    void Tick() override {
        using BlueprintMarket::rotation;
        // `Setup` starts a new period, so the time read below is that of the new one.
        if (rotation.SecondsLeft() <= 0) Setup();
        ShowTimeLeft(MyLibrary::SecondsToStringHHMMSS(rotation.SecondsLeft()));
        ShowRerollPrice(rotation.RerollPrice());
    }

private:
    void ShowPacks() {
        for (int index = 0; const auto& pack : BlueprintMarket::GetBlueprintBundleDatas()) {
            const Gift gift = pack.Content();
            // A high discount can bring the price below 1 ruby. The card then says 100 percent,
            // whatever discount was rolled, to match what is charged.
            const bool isFree = pack.Price() < 1;
            const std::string mark = gift.IsBlueprint() ? BlueprintIcon::TagById(pack.id) : "";
            ShowCard(index, gift,
                     {.number = Format("{0}{1:N0}", mark, pack.number),
                      .price = RubyText(pack.Price()),
                      .status = DiscountText(isFree ? 100 : pack.saleOff)},
                     pack.stock < 1);
            // The index moves on here, after both uses of it. The red dot goes once the free pack
            // is taken.
            cards[index++]->SetRedDotFree(isFree && pack.stock > 0);
        }
    }

    bool Reroll() override {
        // A reroll replaces the packs but leaves the timer running, so the next timed change comes
        // when it would have come anyway.
        if (!PayReroll(BlueprintMarket::rotation)) return false;
        BlueprintMarket::ResetBuleprintDatas();
        return true;
    }

    void Buy(int index) override {
        // This copy is taken before the delivery and still describes the pack for the message
        // after it.
        const BlueprintBundleData pack = BlueprintMarket::GetBlueprintBundleDatas().at(index);
        if (pack.stock < 1 || !Shop().Pay(pack.Price())) return;
        BlueprintMarket::Deliver(index);
        Shop().ShowBought(pack.Content());
        // Drawing without `Setup` skips the timer check, so the packs are not swapped in the
        // middle of a purchase.
        ShowPacks();
    }
};

class WeeklySaleSection : public RotatingOffers {
public:
    void Setup() override {
        using namespace EquipmentSale;
        CheckResetEquipmentSaleDatas();
        // A sold-out sale with enough candidates has just been picked anew by the check above, so
        // one that is still sold out here has nothing to follow it, and the section hides.
        node->SetActive(!GetEquipmentSaleDatas().empty() && !IsAllEquipmentSaleSoldOut());
        ShowOffers();
    }

    void Tick() override {
        using EquipmentSale::rotation;
        if (rotation.SecondsLeft() <= 0) Setup();
        ShowTimeLeft(MyLibrary::SecondsToFullString(rotation.SecondsLeft()));
    }

private:
    void ShowOffers() {
        for (int index = 0; const auto& offer : EquipmentSale::GetEquipmentSaleDatas()) {
            ShowCard(index++, ItemCatalogue::UnlockGift(offer.id),
                     {.price = RubyText(offer.price), .status = DiscountText(offer.saleOff)},
                     offer.IsGone());
        }
        btnReset->SetActive(EquipmentSale::CanReroll());
        // A restock shows as free, whatever the counter says.
        ShowRerollPrice(EquipmentSale::CanRestock() ? 0 : EquipmentSale::rotation.RerollPrice());
    }

    bool Reroll() override {
        // The short circuit matters: a restock is neither paid for nor counted, so it does not
        // make the next reroll dearer.
        if (!EquipmentSale::CanRestock() && !PayReroll(EquipmentSale::rotation)) return false;
        EquipmentSale::ResetEquipmentSaleDatas();
        return true;
    }

    void Buy(int index) override {
        const auto offers = EquipmentSale::GetEquipmentSaleDatas();
        // The stored list may have turned out empty, and the item may have been unlocked elsewhere
        // since the card was drawn. Both are caught before any rubies are taken.
        if (index >= std::ssize(offers) || offers[index].IsGone()) return;
        if (!Shop().Pay(offers[index].price)) return;
        EquipmentSale::Deliver(index);
        Shop().ShowBought(ItemCatalogue::UnlockGift(offers[index].id));
        // `Setup` would restock a sale that has just sold out. Drawing alone leaves the sold-out
        // cards in view, with the free reset button if a restock is possible.
        ShowOffers();
    }
};

REGISTER_COMPONENT(MarketSection, WeeklySaleSection);
