/*
 * Puts the box counters of the shop on screen and turns taps into openings. The tick redraws
 * prices, keys and the wish from the save, while a tap reads the save again before it takes
 * payment. Payment by key, rubies or advert comes first; Open then logs the source and hands over
 * to the popup, which rolls and credits the gifts. The normal counter adds the advert path and its
 * waiting time to the shared behaviour.
 */
#include "data/balance/shop/shop_data_balance.h"
#include "data/data_spaceship.h"
#include "engine/core/enum_names.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "screens/shop/board_shop.h"
#include "screens/shop/boxes/box_family.h"
#include "screens/shop/boxes/free_box.h"
#include "screens/shop/boxes/popup_open_boxes.h"
#include "screens/shop/boxes/popup_probability_overview.h"
#include "screens/shop/boxes/popup_wishing_bottle.h"
#include "services/adverts/ads_caller.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/intruction_object.h"

using language::LanguageManager::GetText;

namespace {

// The bulk button needs 5 keys and spends at most 10: with 4 it is hidden, with 7 it opens 7, and
// with 25 it opens 10.
constexpr int MinKeyForBulk = 5;
constexpr int MaxBulkOpen = 10;

struct FamilyWords {
    std::string_view source;  // in analytics
    std::string_view keyIcon;
    // The two rarity texts form the info line, which for the race boxes ends in the rarities
    // C,B,A, the word for "or", and S.
    std::string_view rarities;
    std::string_view bestRarity;
};
// Indexed by BoxFamilyOf, so the order must stay normal first, race second.
constexpr FamilyWords familyWords[] = {{"normal", "key1_icon", "C", "B"},
                                       {"race", "key2_icon", "C,B,A", "S"}};

// The price follows its icon on the second line. In a bulk opening the boxes and the keys are the
// same number, so 7 keys read x7 above and 7 below.
std::string OpenText(int boxes, std::string_view currencyIcon, int price) {
    return Format("{0} x{1}\n<sprite name={2}>{3}", GetText("txt_open"), boxes, currencyIcon,
                  price);
}

}  // namespace

/// Sells one kind of box: for a key if the player has one, else for rubies.
class BoxCounter : public ShopSection {
public:
    void Describe(Fields& fields) override {
        fields("typeBox", typeBox)("popupOpenBoxes", popupOpenBoxes);
        fields("popupWishingBottle", popupWishingBottle)("popupOdds", popupOdds);
        fields("textName", textName)("textInfo", textInfo)("textPrice", textPrice);
        fields("btnBulk", btnBulk)("textBulk", textBulk)("iconWish", iconWish);
        fields("OnClickOpenBox", &BoxCounter::OnClickOpenBox);
        fields("OnClickOpenBulk", &BoxCounter::OnClickOpenBulk);
        fields("OnClickOpenProbability", &BoxCounter::OnClickOpenProbability);
        fields("OnClickOdds", &BoxCounter::OnClickOdds);
    }

    void Setup() override {
        // The label is the enum constant's own name, so renaming the constant changes what the
        // player reads.
        textName->SetText(std::string(EnumName(typeBox)));
        textInfo->SetText(Format("{0} {1} {2} {3}", GetText("txt_blueprint"), Words().rarities,
                                 GetText("txt_or"), Words().bestRarity));
    }

    // Any box may bring keys, and a wish is shared, so these follow the save.
    void Tick() override {
        // A counter with keys shows the stock against the one key needed, such as 3/1; without
        // keys it shows the ruby price. OnClickOpenBox makes the same choice, and the two must
        // agree.
        textPrice->SetText(Keys() > 0 ? Format("<sprite name={0}>{1}/1", Words().keyIcon, Keys())
                                      : OpenText(BoxesSold(), "ruby_icon", RubyPrice()));
        btnBulk->SetActive(IsCanBulkOpen());
        textBulk->SetText(OpenText(GetBulkOpenCount(), Words().keyIcon, GetBulkOpenCount()));
        iconWish->SetSprite(DataSpaceship::ItemIcon(WishOf(typeBox)()));
    }

protected:
    bool IsCanBulkOpen() const { return Keys() >= MinKeyForBulk; }

    // Call it after payment, since it checks no balance. Both ways of paying and the advert end
    // here.
    void Open(std::string_view paidWith, int openCount = 1) {
        // Logs boxes, not taps: a tenfold purchase counts 1 * 10, a bulk opening of 7 counts 7 *
        // 1.
        GameAnalyser::LogChestOpen(Format("{0}_{1}", Words().source, paidWith),
                                   openCount * BoxesSold());
        popupOpenBoxes->Setup(typeBox, openCount);
    }

private:
    const FamilyWords& Words() const { return familyWords[BoxFamilyOf(typeBox)]; }
    // The tenfold box belongs to the race family but takes no keys. Keys() reports 0 for it, which
    // also keeps its bulk button hidden and sends its taps to rubies.
    bool IsTenfold() const { return typeBox == TypeBoxEquipment::RaceX10; }
    /// Those that this counter takes.
    int Keys() const { return IsTenfold() ? 0 : KeysOf(typeBox)(); }
    // The lower bound matters for the label alone, which is written even while the button is
    // hidden; a bulk tap gets here with at least 5 keys.
    int GetBulkOpenCount() const { return Clamp(Keys(), 1, MaxBulkOpen); }
    int BoxesSold() const { return IsTenfold() ? BoxOpening::boxesOfTenfold : 1; }
    // The table is indexed by the enum's value, so its order has to follow TypeBoxEquipment.
    int RubyPrice() const { return ShopDataBalance::OpenBoxCosts[static_cast<int>(typeBox)]; }

    // Trusts its callers for the balance: one has seen at least one key, the other passes a count
    // no higher than Keys().
    void OpenWithKeys(int count) {
        KeysOf(typeBox).Add(-count);
        Open("key", count);
    }

    void OnClickOpenBox() {
        if (Keys() > 0) return OpenWithKeys(1);
        // Pay opens the offer of ruby packs itself when it refuses, so nothing is left to do here.
        if (Shop().Pay(RubyPrice())) Open("ruby");
    }

    void OnClickOpenBulk() {
        // Tested again because the button is refreshed just five times a second and may outlast
        // the keys it was shown for.
        if (IsCanBulkOpen()) OpenWithKeys(GetBulkOpenCount());
    }

    /// The wish button, whatever its name says.
    void OnClickOpenProbability() { popupWishingBottle->Setup(typeBox); }
    void OnClickOdds() { popupOdds->Setup(typeBox); }

    TypeBoxEquipment typeBox = TypeBoxEquipment::Normal;
    Ref<PopupOpenBoxes> popupOpenBoxes;
    Ref<PopupWishingBottle> popupWishingBottle;
    Ref<PopupProbabilityOverview> popupOdds;
    Ref<Label> textName;
    Ref<Label> textInfo;
    Ref<Label> textPrice;
    Ref<Node> btnBulk;
    Ref<Label> textBulk;
    Ref<Image> iconWish;
};

/// The normal box can also be had for an advert. The bulk button takes that button's place.
class NormalBoxCounter : public BoxCounter {
public:
    void Describe(Fields& fields) override {
        BoxCounter::Describe(fields);
        fields("btnFree", btnFree)("textBoxFree", textBoxFree);
        fields("freeReady", freeReady)("freeWaiting", freeWaiting);
        fields("OnClickOpenBoxNormalFree", &NormalBoxCounter::OnClickOpenBoxNormalFree);
    }

    void Setup() override {
        BoxCounter::Setup();
        // Logs the offer once per showing of the board. Tick would repeat it five times a second.
        if (FreeBox::IsFreeChestReady()) GameAnalyser::LogRewardedOffer(FreeBox::placement);
    }

    void Tick() override {
        BoxCounter::Tick();
        // Uses the opposite of the bulk button's test, so that after each tick one of the two is
        // shown: the advert with 4 keys, bulk with 5.
        btnFree->node->SetActive(!IsCanBulkOpen());
        btnFree->SetSprite(FreeBox::IsTimeAdsReady() ? freeReady : freeWaiting);
        textBoxFree->SetText(FreeText());
    }

private:
    static std::string FreeText() {
        // Follows the waiting time alone; whether an advert is loaded is tested at the tap.
        if (FreeBox::IsTimeAdsReady()) {
            return Utf8::ToUpper(GetText(DataSaveShop::IsRemovedAds() ? "txt_free" : "ads"));
        }
        return Format("{0}: <color=yellow>{1}</color>", GetText("ads_after"),
                      MyLibrary::SecondsToStringHHMMSS(FreeBox::SecondsToWait()));
    }

    void OnClickOpenBoxNormalFree() {
        if (!FreeBox::IsTimeAdsReady() || !AdsCaller::IsRewardedVideoReady()) return;
        // The answer comes later, when this counter may be gone, hence the test of the Ref. Take
        // stands last in the condition because it counts a box off: an advert without a reward
        // must not reach it.
        AdsCaller::ShowRewardedVideo(FreeBox::placement, {}, [self = Ref(this)](bool rewarded) {
            if (!self || !rewarded || !FreeBox::Take()) return;
            IntructionObject::Hide();
            self->Open("free");
        });
    }

    Ref<Image> btnFree;
    /// The button's pictures while a box can be taken, and during the wait.
    const SpriteFrame* freeReady = nullptr;
    const SpriteFrame* freeWaiting = nullptr;
    Ref<Label> textBoxFree;
};

REGISTER_COMPONENT(BoxCounter, NormalBoxCounter);
