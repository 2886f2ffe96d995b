/*
 * Runs the pause board, from filling it on opening to leaving it for the run or the menu. Neither
 * way out acts at once: `LeaveWith` stores the action and closes the boards, and `Quit` runs it
 * when this board is switched off. Sound is paused for as long as the board is open.
 */
#include "screens/flow/run/board_pause.h"

#include "app/audio/audio_manager.h"
#include "app/events.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "data/balance/data_balance_features.h"
#include "data/save/data_save_play.h"
#include "engine/text/label.h"
#include "play/run/game_manager.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/run/hud/game_speed.h"
#include "play/run/items/item_display_supply.h"
#include "play/run/items/item_manager.h"
#include "screens/flow/run/popup_ingame_settings.h"
#include "screens/flow/run/stage_texts.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_notice.h"

REGISTER_COMPONENT(BoardPause);

namespace {

/// The speed panel is highlighted until the player has once used it.
constexpr Saved<Inverted> IsFocusGameSpeed{"IS_FOCUS_GAME_SPEED", true};
/// The run eases up from here.
constexpr float resumeTimeScale = 0.05f;
/// Before it there is no home to go to.
constexpr int firstStageWithHome = 2;

bool IsCampaign() { return GameSetup::GameMode == GameMode::Campaign; }

// Works on a copy, so the erasing leaves the item manager's own list whole. Outside a campaign, or
// without a manager, the result is empty and the supply panel is hidden.
std::vector<DataItemSuppliesIngame> SuppliesToShow() {
    const Ref<ItemManager> items = ItemManager::Instance();
    if (!IsCampaign() || !items) return {};
    auto supplies = items->dataItemSuppliesIngamesCollected;
    std::erase_if(supplies, [](const DataItemSuppliesIngame& supply) {
        return supply.level <= 0 ||
               !std::ranges::count(DataBalanceItems::ListSupplyDisplay, supply.id);
    });
    return supplies;
}

void Resume() {
    Events::Post(EventID::ResumeGameEvent);
    GameManager::Instance()->isPause = false;
    // Sets only the low starting scale; bringing it back up to full speed is not done here.
    if (!BoardPause::freezeTime) Time::SetScale(resumeTimeScale);
}

void GoHome() {
    GameSessionTracker::EndRun("quit");
    LoadingManager::CloseScene(false, [] {
        // The time scale is global, so without this the menu would keep whatever scale the run was
        // left with.
        Time::SetScale(1);
        ScenesManager::LoadScene(Scene::Menu);
    });
}

}  // namespace

void BoardPause::Describe(Fields& fields) {
    fields("popupSettings", popupSettings)("popupNotice", popupNotice);
    fields("textStage", textStage)("btnBack", btnBack);
    fields("gameSpeed", gameSpeed)("focusGameSpeed", focusGameSpeed);
    fields("parentSupplies", parentSupplies)("parentDisplayItems", parentDisplayItems);
    fields("selectObject", selectObject);
    fields("textSupplyName", textSupplyName)("textSupplyInfo", textSupplyInfo);
    fields("OnClickButtonResume", &BoardPause::OnClickButtonResume);
    fields("OnClickButtonBackToHome", &BoardPause::OnClickButtonBackToHome);
    fields("OnClickButtonSettings", &BoardPause::OnClickButtonSettings);
}

void BoardPause::Wake() {
    // Set once for the life of the board. The first change of speed is saved, so the highlight
    // stays off in later openings and later runs.
    gameSpeed->onChange = [this](float) {
        IsFocusGameSpeed.Set(false);
        focusGameSpeed->SetActive(false);
    };
}

void BoardPause::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    board.isActived ? Refresh() : Quit();
}

void BoardPause::Refresh() {
    // `LeaveWith` sets this and nothing else clears it; left true, the next opening would ignore
    // both ways out.
    isQuiting = false;
    btnBack->SetActive(DataSavePlay::StageTarget() >= firstStageWithHome);
    textStage->node->SetActive(IsCampaign());
    textStage->SetText(GetStageStringHeader());
    focusGameSpeed->SetActive(IsFocusGameSpeed());
    gameSpeed->node->SetActive(DataBalanceFeatures::IsBoostGameSpeedUnlocked());
    gameSpeed->Setup(false);
    RefreshSupplies();
    Oru::AudioManager::SetPause(true);
}

void BoardPause::RefreshSupplies() {
    selectObject->SetParent(parentSupplies, Keep::LocalPlace);  // or a copied tile would have one
    const auto supplies = SuppliesToShow();
    const int count = std::ssize(supplies);
    // Tiles are added but never removed. With one tile and four supplies three copies are made; a
    // later opening with two supplies hides the other two. The parent must hold at least one tile
    // to copy from.
    while (parentDisplayItems->ChildCount() < count) {
        parentDisplayItems->Child(0)->Clone(parentDisplayItems);
    }
    // The search has to find switched-off tiles as well, or one hidden by an earlier opening could
    // not be shown again.
    const auto tiles = parentDisplayItems->GetAllInChildren<ItemDisplaySupply>(Search::All);
    for (int index = 0; index < std::ssize(tiles); ++index) {
        tiles[index]->node->SetActive(index < count);
        // The surplus tile is already hidden by now, and reading `supplies` at this index would
        // run past its end.
        if (index >= count) continue;
        tiles[index]->Setup(supplies[index].id, supplies[index].level,
                            [this](ItemDisplaySupply& tile) { OnClickSupply(tile); });
    }
    parentSupplies->SetActive(count > 0);
    // Selects the first supply, so that name and info match what is shown now. The count is
    // checked because `front` on an empty list is undefined.
    if (count > 0) OnClickSupply(*tiles.front());
}

void BoardPause::OnClickSupply(ItemDisplaySupply& tile) {
    // There is a single selection marker, which moves from tile to tile, so no other tile needs to
    // be deselected.
    selectObject->SetParent(tile.node, Keep::LocalPlace);
    selectObject->SetSiblingIndex(0);
    textSupplyName->SetText(DataBalanceItems::GetSupplyName(tile.id, tile.level));
    textSupplyInfo->SetText(DataBalanceItems::GetSupplyInfo(tile.id, tile.level));
}

void BoardPause::Quit() {
    // Taken out before it runs, so it cannot run again at a later closing. When the board closes
    // without a choice there is no action, and only the sound comes back.
    if (const auto action = std::exchange(boardAction, {})) action();
    Oru::AudioManager::SetPause(false);
}

void BoardPause::LeaveWith(std::function<void()> action) {
    // The first choice wins: a second tap while the boards close returns here and cannot replace
    // resuming with going home.
    if (std::exchange(isQuiting, true)) return;
    // Must be stored before `CloseAll`, since closing this board is what runs it.
    boardAction = std::move(action);
    BoardUIManager::CloseAll();
}

void BoardPause::OnClickButtonResume() { LeaveWith(Resume); }

void BoardPause::OnClickButtonBackToHome() {
    const auto onAnswer = [this](bool isConfirmed) {
        // Refusing closes only the notice and leaves the pause board open; confirming takes the
        // same guarded way out as resuming.
        isConfirmed ? LeaveWith(GoHome) : popupNotice->OnClickButtonExit();
    };
    popupNotice->Setup(onAnswer, {}, false);
}

void BoardPause::OnClickButtonSettings() { popupSettings->Setup(); }
