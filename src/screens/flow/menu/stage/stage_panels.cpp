/*
 * Drives two menu panels: one shows the talent chosen for the next run, the other sells overdrive
 * charges for rubies. The talent panel is redrawn when it is enabled and on the OnUpdateTalent
 * event, while a routine of its own keeps the red dot up to date. The overdrive panel is redrawn
 * when it is enabled and after its own purchase. Both read the save afresh on each redraw and keep
 * no counts themselves.
 */
#include <algorithm>

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/run/data_balance_overdrive.h"
#include "data/balance/run/data_balance_talent.h"
#include "data/data_common.h"
#include "data/data_talents.h"
#include "data/save/data_save_overdrive.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_talent.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/flow/menu/stage/talent_shop.h"
#include "screens/shop/popup_not_enough_resources.h"
#include "ui/frame/board_ui_manager.h"

using language::LanguageManager::GetText;

namespace {

using DataSaveTalent::TalentNumber;

/// Shows the talent that the run will have.
class PanelTalent : public Component {
public:
    void Describe(Fields& fields) override {
        fields("iconTalent", iconTalent)("bgTalent", bgTalent)("allSprBgTalent", allSprBgTalent);
        fields("textTalentName", textTalentName)("textTalentInfo", textTalentInfo);
        fields("textTalentNumber", textTalentNumber)("redDotSelectTalent", redDotSelectTalent);
        fields("showsSpent", showsSpent);
        fields("OnClickSelectTalent", &PanelTalent::OnClickSelectTalent);
    }

    void OnEnable() override {
        Events::Listen(EventID::OnUpdateTalent, this, &PanelTalent::SetTalent);
        // The event only covers later changes, so the first drawing has to be asked for here.
        SetTalent();
        Run(IERefreshRedDot());
    }

private:
    static const DataTalent* ChosenTalent() {
        return DataCommon::GetDataTalents()->Find(DataSaveTalent::CurrentTalentID());
    }

    /// Null when none is chosen, or it has no charge left.
    static const DataTalent* TalentOfRun() {
        const DataTalent* talent = ChosenTalent();
        return talent && TalentNumber(talent->ID) > 0 ? talent : nullptr;
    }

    // Tells whether some unlocked talent could be used now. One with charges counts; with 0
    // charges only talent 0 can count, and only while IsFreeTalent() holds.
    static bool HasUsableTalentNow() {
        return std::ranges::any_of(
            DataCommon::GetDataTalents()->AllTalents, [](const DataTalent& talent) {
                const int charges = TalentNumber(talent.ID);
                return !talent.Locked && (charges > 0 || (talent.ID == 0 && charges == 0 &&
                                                          DataSaveTalent::IsFreeTalent()));
            });
    }

    void SetTalent() {
        // With showsSpent, a chosen talent with 0 charges stays on show and its number reads "+".
        // Without it, the same talent gives the look of no talent at all.
        const DataTalent* talent = showsSpent ? ChosenTalent() : TalentOfRun();
        iconTalent->SetSprite(talent ? talent->Icon : nullptr);
        // Slot 0 is the background for no talent, so a class of value 2 takes slot 3. The list
        // must reach that far, as at() throws past its end.
        bgTalent->SetSprite(allSprBgTalent.at(talent ? 1 + static_cast<int>(talent->Class) : 0));
        // The parent is switched rather than the label, so what surrounds the number hides along
        // with it.
        textTalentNumber->node->Parent()->SetActive(talent != nullptr);
        if (talent) textTalentNumber->SetText(TalentShop::NumberText(*talent));
        textTalentName->SetText(talent ? DataBalanceTalent::GetTalentName(talent->ID)
                                       : GetText("txt_none"));
        textTalentInfo->SetText(talent ? DataBalanceTalent::GetTalentInfo(talent->ID)
                                       : GetText("txt_none"));
    }

    Routine IERefreshRedDot() {
        while (true) {
            // The dot shows only when the run would have no talent although one could be used.
            // Checking again about every 0.3 real seconds lets it follow the save even when no
            // event is posted.
            redDotSelectTalent->SetActive(!TalentOfRun() && HasUsableTalentNow());
            co_await RealSeconds(0.3f);
        }
    }

    void OnClickSelectTalent() { BoardUIManager::OpenBoard(BoardNames::boardTalents); }

    Ref<Image> iconTalent;
    Ref<Image> bgTalent;
    /// For no talent, then by class.
    std::vector<const SpriteFrame*> allSprBgTalent;
    Ref<Label> textTalentName;
    Ref<Label> textTalentInfo;
    Ref<Label> textTalentNumber;
    Ref<Node> redDotSelectTalent;
    /// Also shows a chosen talent that has no charge left.
    bool showsSpent = false;
};

/// Sells overdrive charges before a run.
class PanelOverdrive : public Component {
public:
    void Describe(Fields& fields) override {
        fields("textHeaderOverdrive", textHeaderOverdrive)("textOverdriveNumber",
                                                           textOverdriveNumber);
        fields("textOverdrivePrice", textOverdrivePrice)("popupNoRuby", popupNoRuby);
        fields("OnClickBuyOverdrive", &PanelOverdrive::OnClickBuyOverdrive);
    }

    void OnEnable() override { UpdateNumberOverdrive(); }

private:
    void UpdateNumberOverdrive() {
        using namespace DataBalanceOverdrive;
        const int charges = DataSaveOverdrive::OverdriveNumber();
        textOverdrivePrice->SetText(
            Format("{0}<sprite name=ruby_icon>{1}", GetText("txt_buy"), PriceRuby()));
        // The header caps the count while the separate number does not: if the maximum were 3 and
        // the player held 5, the header would read 3/3 and the number 5.
        textHeaderOverdrive->SetText(Format("{0} {1}/{2}", GetText("txt_overdrive"),
                                            std::min(charges, OverdriveMaxCount),
                                            OverdriveMaxCount));
        textOverdriveNumber->SetText(std::to_string(charges));
    }

    void OnClickBuyOverdrive() {
        const int price = DataBalanceOverdrive::PriceRuby();
        // Tested before either save value changes, so a refused purchase leaves both as they were.
        // Rubies equal to the price are enough.
        if (DataSaveResources::Ruby() < price) return popupNoRuby->Show();
        DataSaveOverdrive::OverdriveNumber.Add(1);
        DataSaveResources::Ruby.Add(-price);
        // Posted once the rubies are taken, so that listeners read the new balance.
        Events::Post(EventID::GRUpdate);
        UpdateNumberOverdrive();
    }

    Ref<Label> textHeaderOverdrive;
    Ref<Label> textOverdriveNumber;
    Ref<Label> textOverdrivePrice;
    Ref<PopupNotEnoughResources> popupNoRuby;
};

}  // namespace

REGISTER_COMPONENT(PanelTalent, PanelOverdrive);
