/*
 * Runs the title screen as routines that meet through two flags. One fills the first part of the
 * progress bar and polls the flags each frame; on some launches another fetches the version record
 * and sets them, directly or through the popup's answer. When the first routine ends, the current
 * scene is closed and the next one loads, filling the rest of the bar.
 */
#include "app/logon/logon_manager.h"

#include "app/boot_timeline.h"
#include "app/language/language_manager.h"
#include "app/language/language_text.h"
#include "app/logon/data_version.h"
#include "app/logon/popup_version_update.h"
#include "app/network.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scene_prewarm.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_play.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "platform/build_settings.h"
#include "play/run/game_setup.h"
#include "services/analytics/game_analyser.h"
#include "services/online/firebase_database_manager.h"

REGISTER_COMPONENT(LogonManager);

using language::LanguageManager::GetText;

namespace {

constexpr int firstMenuStage = 2;
constexpr int launchesPerUpdateCheck = 3;
constexpr float networkWait = 3;

constexpr float progressBeforeLoad = 0.45f;
constexpr float progressPerSecond = 1.5f;
constexpr float shortestStay = 0.35f;
constexpr float longestStay = 8;  // unless the update popup is open

// Stage targets 0 and 1 count as new and lead to the play scene; from 2 on the menu opens.
bool IsNewPlayer() { return DataSavePlay::StageTarget() < firstMenuStage; }

}  // namespace

void LogonManager::Describe(Fields& fields) {
    fields("popupUpdate", popupUpdate)("textVersion", textVersion)("textStatus", textStatus);
    fields("textProgress", textProgress)("progress", progress)("parentProgress", parentProgress);
}

void LogonManager::Start() {
    BootTimeline::CountOpenOnce();
    GameAnalyser::Initialize();
    if (DataSavePlay::StageTarget() == 0) DataSavePlay::SetIsStartWithNewVersion(true);
    DataSaveOfflineRewards::StampFirstOpenIfNew();
    GameAnalyser::LogFunnelStep(1, "first_load");
    BootTimeline::Step("2_logon");
    Run(IEStart());
    // Runs beside the start-up, which does not wait for it.
    Run(ScenePrewarm::IEReadAhead());
}

Routine LogonManager::IEStart() {
    co_await EndOfFrame();
    textVersion->SetText(GetText("txt_version") + " " + platform::Settings().version);

    // An established player is checked when the launch count divides by three, as on launches 3, 6
    // and 9. Otherwise the flag is already true and only the shortest stay holds the screen.
    isThrowUpdate =
        IsNewPlayer() || DataSaveTracking::CountOpenGame() % launchesPerUpdateCheck != 0;
    textStatus->SetKey(isThrowUpdate ? "txt_loading" : "txt_check_for_update");
    // Not awaited: the progress routine has to run meanwhile, and it ends the wait if no answer
    // comes.
    if (!isThrowUpdate) Run(IECheckingForUpdates());
    co_await IERunProgress();
    LoadScene();
}

Routine LogonManager::IERunProgress() {
    parentProgress->SetActive(true);
    ShowProgress(0);
    for (const float begun = Time::RealNow();;) {
        co_await NextFrame();
        const float stay = Time::RealNow() - begun;
        if (isThrowUpdate && stay >= shortestStay) break;
        // This bounds a slow check at 8 seconds, but an open popup suspends the limit, so the
        // player has as long as needed to answer.
        if (!isBlockedByUpdatePopup && stay >= longestStay) break;
        // The bar reaches 0.45 after 0.3 seconds, just before the shortest stay of 0.35 is over,
        // and then rests there until the loop ends.
        ShowProgress(std::min(progressBeforeLoad, stay * progressPerSecond));
    }
    ShowProgress(progressBeforeLoad);
}

Routine LogonManager::IECheckingForUpdates() {
    const float deadline = Time::Now() + networkWait;
    co_await Until([deadline] { return Network::InternetAccess() || Time::Now() >= deadline; });
    // Without a network the check ends as if there were no record, which lets the start-up go on.
    if (!Network::InternetAccess()) co_return OnVersionRead(nullptr);

    FirebaseDatabaseManager::DownloadDatabase("/Version", [self = Ref(this)](const auto* record) {
        // The answer can come after the longest stay, when this screen may be gone, so the
        // reference is tested first.
        if (self) self->OnVersionRead(record);
    });
}

void LogonManager::OnVersionRead(const platform::Snapshot* record) {
    textStatus->SetKey("txt_loading");
    std::optional<DataVersion> data;
    if (record && record->Exists()) {
        Log::Info("json:{}", record->RawJson());
        data = JsonParse::TryFromJson<DataVersion>(record->RawJson());
        if (!data) Log::Warning("The online version record cannot be read");
    }
    // A missing or unreadable record becomes an empty one, which asks for no update, so bad data
    // cannot hold the player here.
    CheckPopupUpdate(data.value_or(DataVersion()));
}

void LogonManager::CheckPopupUpdate(const DataVersion& data) {
    const auto update = data.UpdateFor(platform::Settings().version);
    if (!update) {
        isThrowUpdate = true;
        return;
    }
    // Raised before the popup is set up, so the longest stay cannot run out while it is open.
    isBlockedByUpdatePopup = true;
    popupUpdate->Setup(*update, [this, update](bool wantsUpdate) {
        // Agreeing to a required update keeps the screen blocked. Agreeing to an optional one only
        // lifts the block, so the longest stay still applies, while declining also sets the other
        // flag and lets the progress routine finish.
        isBlockedByUpdatePopup = wantsUpdate && update == TypeUpdate::Required;
        isThrowUpdate |= !wantsUpdate;
    });
}

void LogonManager::LoadScene() {
    LoadingManager::CloseScene(false, [self = Ref(this)] {
        BootTimeline::Step("3_scene_req");
        // The campaign has to be set before the play scene is requested.
        if (IsNewPlayer()) GameSetup::SetNewGameCampaign(DataSavePlay::StageTarget(), 0, 0);
        self->Run(self->IELoadSceneAsync(IsNewPlayer() ? Scene::Play : Scene::Menu));
    });
}

Routine LogonManager::IELoadSceneAsync(Scene scene) {
    for (const auto load = ScenesManager::LoadSceneAsync(scene); !load->isDone;) {
        // Maps the load onto the rest of the bar: halfway to `readyProgress` shows 0.45 + 0.55 / 2
        // = 0.725.
        ShowProgress(Lerp(progressBeforeLoad, 1, load->progress / SceneLoad::readyProgress));
        co_await NextFrame();
    }
}

void LogonManager::ShowProgress(float amount) {
    progress->SetValue(amount);
    textProgress->SetText(fmt::format("{}%", RoundToInt(amount * 100)));
}
