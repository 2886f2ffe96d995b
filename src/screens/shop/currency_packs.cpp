/*
 * Fills two shop sections with cards, one selling gold for rubies and one selling rubies for real
 * money. The base class goes through the cards, asks its subclass for the look of each one, and
 * sends a tap back to that subclass as a pack index. The same index picks the card, the picture
 * and the entry in the balance tables, so all of these must keep one order.
 */
#include "app/language/language_manager.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/data_gift_box.h"
#include "data/data_spaceship.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_shop.h"
#include "screens/shop/board_shop.h"
#include "screens/shop/shop_bundle.h"

using language::LanguageManager::GetText;
using namespace ShopDataBalance;

/// A section with a card and a picture for each size of pack.
class CurrencyPacks : public ShopSection {
public:
    void Describe(Fields& fields) override { fields("cards", cards)("pictures", pictures); }

    void Setup() override {
        for (int pack = 0; pack < std::ssize(cards); ++pack) {
            ShopBundle::Look look = LookOf(pack);
            look.sprite = pictures.at(pack);
            cards[pack]->Setup(pack, look);
            cards[pack]->onClick = [this](ShopBundle& card) { Buy(card.idBundle); };
        }
    }

private:
    virtual ShopBundle::Look LookOf(int pack) const = 0;
    virtual void Buy(int pack) = 0;

    std::vector<Ref<ShopBundle>> cards;
    SpriteTable pictures;
};

/// Gold for rubies.
class GoldBundles : public CurrencyPacks {
    ShopBundle::Look LookOf(int pack) const override {
        return {.number = Format("{0:N0}<sprite name=gold_icon>", GoldBundleValues.at(pack)),
                .price = RubyText(GoldBundlePrices.at(pack))};
    }

    void Buy(int pack) override {
        // The payment decides first: when it is refused, nothing is saved or shown.
        if (!Shop().Pay(GoldBundlePrices.at(pack))) return;
        const Gift gold{GiftType::Gold, GoldBundleValues.at(pack)};
        DataGiftBox::SaveGifts(gold);
        Shop().ShowBought(gold);
    }
};

/// The real-money packs. A banner and a badge on each promise double for the first one taken.
class RubyBundles : public CurrencyPacks {
public:
    void Describe(Fields& fields) override {
        CurrencyPacks::Describe(fields);
        fields("rubySaleFPHeader", rubySaleFPHeader);
    }

    void Setup() override {
        rubySaleFPHeader->SetActive(IsDoubled());
        CurrencyPacks::Setup();
    }

private:
    // The doubling stands as long as the saved flag is false.
    static bool IsDoubled() { return !DataSaveShop::IsFirstTimeBuyRuby(); }

    ShopBundle::Look LookOf(int pack) const override {
        const int rubies = RubyBundleValues.at(pack);
        // The badge repeats the pack's own amount as the bonus: a pack of 500 shows +500 under the
        // first-purchase text.
        return {.number = RubyText(rubies),
                .price = GetText("txt_get"),
                .status =
                    IsDoubled() ? Format("{0}\n+{1}", GetText("txt_first_purchase"), rubies) : ""};
    }

    void Buy(int pack) override {
        Shop().ShowBought({GiftType::Ruby, BuyRubyPack(pack)});
        // The purchase may have ended the doubling, so the banner and the badges are worked out
        // again.
        Setup();
    }

    Ref<Node> rubySaleFPHeader;
};

REGISTER_COMPONENT(GoldBundles, RubyBundles);
