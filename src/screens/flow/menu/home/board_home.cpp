/*
 * Runs the home screen: it opens the map, squadrons, offers and popups in order, keeps the buttons
 * up to date, and decides which taps may lead on. Two things hold taps back:
 * `Chapter::IsUnlockingAny`, while a chapter is being unlocked, and the lessons, which allow
 * certain buttons at certain steps. LeaveFor checks the first and MayPlay both. SetActive starts
 * IERefreshButtons, which polls the saved data, so handlers that save something need not update
 * the buttons themselves.
 */
#include "screens/flow/menu/home/board_home.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/data_balance_features.h"
#include "data/balance/data_balance_play.h"
#include "data/balance/rewards/data_balance_daily_login.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "platform/device.h"
#include "platform/system/links.h"
#include "play/run/game_setup.h"
#include "screens/accounts/popup_sign_in_firebase.h"
#include "screens/accounts/settings/board_rate_us.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/home/home_hints.h"
#include "screens/flow/menu/home/home_offers.h"
#include "screens/flow/menu/home/home_popups.h"
#include "screens/flow/menu/home/home_squadrons.h"
#include "screens/flow/menu/home/return_effect.h"
#include "screens/flow/menu/map/button_stage.h"
#include "screens/flow/menu/map/chapter.h"
#include "screens/flow/menu/map/home_map.h"
#include "screens/rewards/quests/board_quest.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_notice.h"
#include "ui/frame/red_dot_util.h"

using DataSavePlay::StageTarget;
using DataSaveTutorial::IndexForceClickHome;
using language::LanguageManager::GetText;

REGISTER_COMPONENT(BoardHome);

namespace {

// Stages count from 0, as the locked-tap log shows by adding 1, so the button appears once the
// 21st stage is the target.
constexpr int stageOfWorldButton = 20;
constexpr int bestRating = 5;

void LeaveFor(const char* board) {
    if (!Chapter::IsUnlockingAny) BoardUIManager::SwitchBoard(BoardNames::boardHome, board);
}

// During a lesson that blocks clicks, play is still allowed at the two steps that are about
// playing, or once the talent lesson's flag is set. A chapter being unlocked overrules all of
// these.
bool MayPlay() {
    const int step = IndexForceClickHome();
    return !Chapter::IsUnlockingAny &&
           (step == HomeHints::PressPlay || step == HomeHints::Playing ||
            !HomeHints::IsBlockClick() || DataSaveTutorial::IsHasIntructionTalentUI());
}

/// The cannon lesson cannot be finished or left without the cannons of the path's first node.
void GrantXPForCannonLesson() {
    if (InstructionManager::IgroneInstruction() || !DataSaveTutorial::IsHasTutUnlockCannonsPlay()) {
        return;
    }
    const int needed = DataBalanceProgressPath::GetNodeXP(0);
    // Only ever raises the XP: with 100 needed, 40 becomes 100 and 250 stays. Opening home again
    // therefore adds nothing.
    if (DataSaveProgressPath::XP() < needed) DataSaveProgressPath::XP.Set(needed);
}

}  // namespace

void BoardHome::SendMail() {
    const platform::DeviceInfo& device = platform::Device();
    // Memory is rounded to whole gigabytes: 7600 MB is 7.42 and is reported as 7Gb.
    const std::string report = Format(
        "DeviceName: {0} - DeviceModel: {1} - Platform: {2} - System Language: {3} - "
        "SystemMemorySize: {4}Gb - Version: {5} - Screen size: {6}x{7} - ID: ?",
        device.name, device.model, device.platformName, device.LanguageName(),
        static_cast<int>(std::nearbyint(device.memoryMb / 1024.0)), platform::Settings().version,
        Screen::Width(), Screen::Height());
    // Subject and body are escaped because they contain spaces, and an `&` in a device's name
    // would otherwise start a new field of the link.
    platform::Links::Open("mailto:" + platform::Settings().supportMailbox +
                          "?subject=" + platform::Links::Escape("[Android] Aviarel 2") +
                          "&body=" + platform::Links::Escape(report));
}

void BoardHome::Describe(Fields& fields) {
    fields("map", map)("squadrons", squadrons)("hints", hints)("offers", offers)("popups", popups);
    fields("btnLogin", btnLogin)("fxLogin", fxLogin)("btnWorld", btnWorld);
    fields("btnFeedback", btnFeedback)("btnNoAds", btnNoAds);
    fields("lockArena", lockArena)("lockChallenge", lockChallenge);
    fields("psLightButtonPlay", psLightButtonPlay)("popupNoticeText", popupNoticeText);
    fields("popupRateUs", popupRateUs)("popupSignIn", popupSignIn);
    fields("OnClickPlayTargetStage", &BoardHome::OnClickPlayTargetStage);
    fields("OnClickPlay", &BoardHome::OnClickPlay)("OnClickArena", &BoardHome::OnClickArena);
    fields("OnClickTournament", &BoardHome::OnClickTournament);
    fields("OnClickChapter", &BoardHome::OnClickChapter)("OnClickShop", &BoardHome::OnClickShop);
    fields("OnClickDailyLogin", &BoardHome::OnClickDailyLogin);
    fields("OnClickProgressPath", &BoardHome::OnClickProgressPath);
    fields("OnClickProfile", &BoardHome::OnClickProfile)("OnClickQuest", &BoardHome::OnClickQuest);
    fields("OnClickInventory", &BoardHome::OnClickInventory);
    fields("OnClickOfflineRewards", &BoardHome::OnClickOfflineRewards);
    fields("OnClickNoAds", &BoardHome::OnClickNoAds)("OnClickFeedback",
                                                     &BoardHome::OnClickFeedback);
}

void BoardHome::Wake() {
    map->onClickStage = [this](ButtonStage& button) { OnClickStage(button); };
}

void BoardHome::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    GameAnalyser::LogFunnelStep(12, "home_open");
    // Cleared on every opening, because a flag left set would block nearly every button here. It
    // has to happen before the map is set up.
    Chapter::IsUnlockingAny = false;
    GrantXPForCannonLesson();

    RestartPlayLight();
    lockArena->SetActive(!DataBalanceFeatures::IsArenaUnlocked());
    lockChallenge->SetActive(!DataBalanceFeatures::IsChallangeUnlocked());
    squadrons->Refresh();
    map->Init();
    // The loop does not end by itself, so it is restarted through its handle rather than run a
    // second time beside the old one.
    Restart(refreshing, IERefreshButtons());
    popups->OnHomeOpened();
    Run(IEPostChecks());
    offers->ReopenAfterTrial();
}

Routine BoardHome::IEPostChecks() {
    // The checks are posted after SetActive has finished, so they come after the XP grant and the
    // set-up of map and popups.
    co_await RealSeconds(0.1f);
    Events::Post(EventID::OnCheckXP);
    if (DataBalanceFeatures::IsQuestUnlocked()) Events::Post(EventID::OnCheckQuest);
}

Routine BoardHome::IERefreshButtons() {
    while (true) {
        // Index 1 is the second squadron. This loop only ends the delay and does not set it again.
        if (DataSaveEquipments::IsSquadronUnlocked(1) && !HomeSquadrons::IsQuickEquipPending()) {
            isDelayCheckSalePack = false;
        }
        offers->RefreshButtons();
        // The button stays until five stars are saved; a rating of four keeps it.
        btnFeedback->SetActive(DataSaveTutorial::RateStar() < bestRating);
        btnNoAds->SetActive(!DataSaveShop::IsRemovedAds());
        btnWorld->SetActive(StageTarget() >= stageOfWorldButton);
        btnLogin->SetActive(DataBalanceDailyLogin::IsOpen());
        fxLogin->SetActive(DataBalanceDailyLogin::IsCanAutoOpen());
        // The dot copies the effect's state, so it must be set after `fxLogin`.
        RedDotUtil::SetDot(btnLogin, fxLogin->IsActive());
        co_await RealSeconds(0.2f);
    }
}

void BoardHome::RestartPlayLight() {
    constexpr float singleSparkle = 1.5f;
    // The duration is 0 while no chapter beyond index 0 is unlocked, and 1.5 afterwards. It is set
    // before the effect is cleared and played again, so the new run uses it.
    psLightButtonPlay->duration = DataSavePlay::ChapterUnlocked() <= 0 ? 0 : singleSparkle;
    psLightButtonPlay->Clear();
    psLightButtonPlay->Play();
}

void BoardHome::OnClickPlayTargetStage() {
    if (!MayPlay()) return;
    IntructionObject::Hide();
    if (!squadrons->CheckSquadron()) return;
    GameAnalyser::LogFunnelStep(16, "stage3_click");
    GameAnalyser::LogUiClick("play_stage");
    // A target above 2 means the fourth stage or later, counted from 0.
    if (StageTarget() > 2) DataSaveTutorial::IsHasTutPlayStage4.Set(true);
    const int stage = map->CurrentStage();
    // Whole-number division gives the chapter: with ten stages to a chapter, stage 23 would lie in
    // chapter 2, also counted from 0.
    GameSetup::SetNewGameCampaign(stage, stage / DataBalancePlay::stagesPerChapter, -1);
    BoardUIManager::OpenBoard(BoardNames::boardStage);
}

void BoardHome::OnClickStage(ButtonStage& button) {
    if (!MayPlay()) return;
    DataSaveTutorial::IsHasIntructionTalentUI() ? hints->ShowPlayHint() : IntructionObject::Hide();
    if (!squadrons->CheckSquadron()) return;
    // The target itself can be played, as can the stages before it; only later ones are marked as
    // locked.
    if (button.stage > StageTarget()) {
        GameAnalyser::LogLockedTap(Format("stage_{0}", button.stage + 1));
        return map->MarkLocked(button);
    }
    // The stage must be selected first, because OnClickPlayTargetStage takes it from the map. That
    // call repeats the checks on lessons and squadron.
    map->SelectStage(button.stage);
    OnClickPlayTargetStage();
}

// Leads to the challenges, not to a campaign stage, but under the same conditions of lesson and
// squadron.
void BoardHome::OnClickPlay() {
    if (!MayPlay()) return;
    IntructionObject::Hide();
    if (squadrons->CheckSquadron()) OnClickChallenges();
}

void BoardHome::OnClickChallenges() {
    if (DataBalanceFeatures::IsChallangeUnlocked()) return LeaveFor(BoardNames::boardChallenges);
    popupNoticeText->Setup(
        Format(GetText("txt_unlock_at_stage"), DataBalanceFeatures::StageUnlockChallange));
}

void BoardHome::OnClickArena() {
    if (Chapter::IsUnlockingAny) return;
    if (!DataBalanceFeatures::IsArenaUnlocked()) {
        GameAnalyser::LogLockedTap("arena");
        return popupNoticeText->Setup(GetText("txt_arena_closed"));
    }
    // Serves both as the popup's callback and as the direct way in. It reads the id when it runs,
    // so a popup that ends without a sign-in leads nowhere, and LeaveFor checks again for a
    // chapter being unlocked by then.
    const auto enterIfSignedIn = [] {
        if (!DataSaveProfile::UserId().empty()) LeaveFor(BoardNames::boardArena);
    };
    DataSaveProfile::UserId().empty() ? popupSignIn->Setup(enterIfSignedIn) : enterIfSignedIn();
}

void BoardHome::OnClickChapter() {
    if (Chapter::IsUnlockingAny) return;
    DataSaveTutorial::IsHasTutWorldButton.Set(true);
    LeaveFor(BoardNames::boardChapter);
}

void BoardHome::OnClickDailyLogin() {
    if (!Chapter::IsUnlockingAny) BoardUIManager::OpenBoard(BoardNames::boardDailyLogin);
}

void BoardHome::OnClickProgressPath() {
    const int step = IndexForceClickHome();
    // A lesson that blocks clicks lets the path open only at these two steps. The chapter check is
    // left to LeaveFor.
    if (step == HomeHints::Begin || step == HomeHints::Playing || !HomeHints::IsBlockClick()) {
        LeaveFor(BoardNames::boardProgressPath);
    }
}

void BoardHome::OnClickOfflineRewards() {
    // LeaveFor would stop the switch too, but testing here also keeps RememberOpenButton from
    // noting a tap that goes nowhere.
    if (Chapter::IsUnlockingAny || HomeHints::IsBlockClick()) return;
    ReturnEffect::RememberOpenButton();
    LeaveFor(BoardNames::boardOfflineRewards);
}

void BoardHome::OnClickQuest() {
    if (Chapter::IsUnlockingAny) return;
    ReturnEffect::RememberOpenButton();
    BoardQuest::OpenFrom(BoardNames::boardHome);
}

void BoardHome::OnClickNoAds() {
    if (Chapter::IsUnlockingAny) return;
    GameAnalyser::LogUiClick("no_ads");
    ShowPopup(popupNoAds, "UI/Popup/Popup No Ads");
}

void BoardHome::OnClickFeedback() {
    if (Chapter::IsUnlockingAny) return;
    GameAnalyser::LogUiClick("feedback");
    // Saving the stars is enough: IERefreshButtons hides the button at its next pass if there are
    // five.
    popupRateUs->Setup([](int stars) { DataSaveTutorial::RateStar.Set(stars); });
}

// Adds the lessons' block on clicks to the chapter check in LeaveFor.
void BoardHome::LeaveUnlessBlocked(const char* board) {
    if (!HomeHints::IsBlockClick()) LeaveFor(board);
}

// Makes the popup on first use and keeps it in the caller's field, so later calls only show it
// again. If the template is missing, the field stays empty and the next tap tries once more.
void BoardHome::ShowPopup(Ref<Node>& popup, const std::string& path) {
    if (!popup) {
        const Ref<Node> original = Resources::Template(path);
        if (!original) return Log::Error("There is no popup '{}'", path);
        popup = original->CloneInactive(node);
    }
    popup->SetActive(true);
}
