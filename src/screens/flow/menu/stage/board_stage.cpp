/*
 * Fills the stage board from the save and from the stage held in GameCampaignSetup each time it is
 * activated, ending with the selection of a level. OnClickStageLevel both shows that choice and
 * writes it to StageMode, which the play button then reads. Tutorial lessons that are still due
 * block the exit and limit which level is prepared. When the player leaves for the shop or for an
 * upgrade, goShop stays set, and the next activation uses it to put the home board back
 * underneath.
 */
#include "screens/flow/menu/stage/board_stage.h"

#include <utility>

#include "data/balance/data_balance_features.h"
#include "data/balance/data_balance_play.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_talent.h"
#include "data/save/data_save_tutorial.h"
#include "engine/animation/skeleton.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/run/game_setup.h"
#include "play/run/hud/game_speed.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/map/chapter_looks.h"
#include "screens/flow/menu/stage/stage_levels.h"
#include "screens/flow/run/mission_victory.h"
#include "screens/flow/run/stage_texts.h"
#include "screens/shop/popup_not_enough_resources.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_notice.h"

using namespace GameCampaignSetup;
using DataSaveTutorial::IndexForceClickStage;

REGISTER_COMPONENT(BoardStage);

namespace {

constexpr int stageOfSpeedPanel = 10;
constexpr int lastStageOfPlayHint = 3;
constexpr int lastForcedClick = 2;

// A negative number means the talent is not owned, while 0 means owned without charges. Talent 0
// stands for the whole feature here.
bool OwnsTalents() { return DataSaveTalent::TalentNumber(0) >= 0; }

bool IsTalentLessonDue() { return DataSaveTutorial::IsHasIntructionTalentUI() && OwnsTalents(); }

bool IsPlayLessonDue() {
    return IndexForceClickStage() < 1 && !InstructionManager::IgroneInstruction();
}

// While this holds, the exit does nothing and OnClickStageLevel prepares a campaign for level 0
// only.
bool IsBlockClick() { return IsPlayLessonDue() || IsTalentLessonDue(); }

void CloseAllBoardsBeforeHome() {
    for (const std::string& name : BoardUIManager::GetOpenBoardNamesOrdered()) {
        if (name != BoardNames::boardHome) BoardUIManager::CloseBoard(name);
    }
}

}  // namespace

void BoardStage::LevelButton::Describe(Fields& fields) {
    fields("root", root)("lock", lock)("icon", icon)("fxFocus", fxFocus);
}

void BoardStage::Describe(Fields& fields) {
    fields("levels", levels)("allMissions", allMissions)("textStage", textStage);
    fields("textChapter", textChapter)("sky", sky)("world", world)("imageBoss", imageBoss);
    fields("selectObject", selectObject)("coverPlay", coverPlay)("pointBtnPlay", pointBtnPlay);
    fields("panelTalent", panelTalent)("panelOverdrive", panelOverdrive);
    fields("gameSpeed", gameSpeed)("fxFocusSpeed", fxFocusSpeed);
    fields("popupRequiredUpgrade", popupRequiredUpgrade)("popupNoRuby", popupNoRuby);
    fields("OnClickStageLevel", &BoardStage::OnClickStageLevel);
    fields("OnClickButtonPlay", &BoardStage::OnClickButtonPlay);
    fields("OnClickButtonExit", &BoardStage::OnClickButtonExit);
}

void BoardStage::Wake() {
    // The first change of speed ends the pointer to the panel. The flag is cleared too, since
    // SetupSpeed would otherwise show the effect again.
    gameSpeed->onChange = [this](float) {
        DataSaveTutorial::IsFocusSpeed.Set(false);
        fxFocusSpeed->SetActive(false);
    };
    popupNoRuby->onGo = [this] {
        // Set before the home board closes, so that the next activation of this board knows to
        // reopen it.
        goShop = true;
        if (BoardUIManager::IsOpen(BoardNames::boardHome))
            BoardUIManager::CloseBoard(BoardNames::boardHome);
    };
}

void BoardStage::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    // The flag is cleared before the boards open, because reopening this board activates it again.
    // That second pass finds false and fills the board, which is why this one returns early; a
    // flag still set would repeat the reopening.
    if (std::exchange(goShop, false)) {
        BoardUIManager::OpenBoard(BoardNames::boardHome);
        BoardUIManager::OpenBoard(BoardNames::boardStage);  // again, to lie on top
        return;
    }
    panelOverdrive->SetActive(DataBalanceFeatures::IsUnlockOverdrive());
    panelTalent->SetActive(OwnsTalents());
    popupRequiredUpgrade->node->SetActive(false);
    // Allows the upgrade question once for each opening of the board.
    isCanOpenPopupUpgrade = true;
    ShowScenery();
    SetupSpeed();
    SetupLevels();
    CheckFxFocusPosition();
}

void BoardStage::ShowScenery() {
    const int chapter = StageIndex / DataBalancePlay::stagesPerChapter;
    textChapter->SetText(ChapterLooks::Name(chapter));
    sky->SetSprite(ChapterLooks::Sky(chapter));
    world->SetSprite(ChapterLooks::World(chapter));
    // Hiding the parent takes the portrait's surroundings away with it on ordinary stages.
    imageBoss->node->Parent()->SetActive(ChapterLooks::IsBossStage(StageIndex));
    imageBoss->SetSprite(ChapterLooks::BossPortrait(StageIndex));
}

void BoardStage::SetupSpeed() {
    // Stages count from 0, so the panel appears once the eleventh stage is the target.
    const bool isOffered = DataSavePlay::StageTarget() >= stageOfSpeedPanel;
    gameSpeed->node->SetActive(isOffered);
    // Without the panel nothing else here would set the speed, so the starting speed is applied
    // directly.
    isOffered ? gameSpeed->Setup(true) : GameSpeed::ApplyStartSpeed();
    fxFocusSpeed->SetActive(DataSaveTutorial::IsFocusSpeed());
}

void BoardStage::SetupLevels() {
    int highest = 0;
    for (int level = 0; level < std::ssize(levels); ++level) {
        const bool isOpen = StageLevels::IsOpen(level);
        if (isOpen) highest = level;
        levels[level].lock->SetActive(!isOpen);
        levels[level].icon->Play(isOpen ? "Idle" : "Lock", true);
    }
    // The saved focus is the highest level already presented for this stage. If it is 0 and level
    // 1 is now open, both records become 1 and "Appear" replaces the idle loop started above. Next
    // time 1 < 1 is false, so the effect does not repeat.
    if (DataSavePlay::StageLevelFocus(StageIndex) < highest) {
        DataSavePlay::StageLevelFocus.Set(StageIndex, highest);
        DataSavePlay::StageLevelPlay.Set(StageIndex, highest);
        levels[highest].fxFocus->Play();
        levels[highest].icon->Play("Appear");
        levels[highest].icon->Queue("Idle", true);
    }
    // Comes after the records are updated, so a newly opened level is the one selected.
    OnClickStageLevel(DataSavePlay::StageLevelPlay(StageIndex));
}

void BoardStage::CheckFxFocusPosition() {
    // The play lesson goes before the talent lesson, so at most one pointer is set. It covers
    // targets 0 to 3.
    if (IsPlayLessonDue() && DataSavePlay::StageTarget() <= lastStageOfPlayHint) {
        IntructionObject::SetObject(pointBtnPlay);
    } else if (IsTalentLessonDue()) {
        IntructionObject::SetObject(panelTalent);
    }
}

void BoardStage::OnClickStageLevel(int level) {
    // A locked level is stored as well, so that its missions can be viewed. The cover and the
    // check in OnClickButtonPlay keep it from being started.
    StageMode = level;
    const bool isOpen = StageLevels::IsOpen(level);
    coverPlay->SetActive(!isOpen);
    selectObject->SetParent(levels.at(level).root, Keep::LocalPlace);
    selectObject->SetSiblingIndex(0);
    textStage->SetText(GetStageStringHeader());
    for (int mission = 0; const auto& row : allMissions) row->Setup(StageIndex, level, mission++);
    // With a lesson due, choosing a higher level changes what the board shows but leaves the
    // prepared campaign as it was.
    if (isOpen && (level < 1 || !IsBlockClick())) {
        GameSetup::SetNewGameCampaign(StageIndex, CurrentChapter, StageMode);
    }
}

void BoardStage::OnClickButtonPlay() {
    if (!StageLevels::IsOpen(StageMode)) return;
    IntructionObject::Hide();
    // Values above 2 mean the forced clicks are over, and only then may the upgrade question
    // interrupt. Among the lower ones, 0 and 2 move both tutorial counters on by one, while 1
    // leaves them alone.
    if (IndexForceClickStage() > lastForcedClick) {
        if (TryAskForUpgrade()) return;
    } else if (IndexForceClickStage() != 1) {
        DataSaveTutorial::IndexForceClickHome.Add(1);
        IndexForceClickStage.Add(1);
    }
    // Reached only when the run really starts, so a press that opens the question does not record
    // the level.
    DataSavePlay::StageLevelPlay.Set(StageIndex, StageMode);
    StageLevels::Launch();
}

bool BoardStage::TryAskForUpgrade() {
    const bool endsChapter = (StageIndex + 1) % DataBalancePlay::stagesPerChapter == 0;
    // The exchange stands last so that the one question is used up only when it is about to be
    // asked. A second press of play then finds false and starts the run.
    if (!endsChapter || !DataBalanceEquipment::IsCanFocusUpgrade() ||
        !std::exchange(isCanOpenPopupUpgrade, false)) {
        return false;
    }
    const auto onAnswer = [this](bool upgrades) {
        // Declining starts nothing; the player stays here and presses play again.
        if (!upgrades) return;
        // Set before this board closes with the others, so that coming back through backBoard
        // restores the home board too.
        goShop = true;
        EquipmentRoute::IsForceUpgrade = true;
        EquipmentRoute::backBoard = BoardNames::boardStage;
        BoardUIManager::CloseAll();
        BoardUIManager::OpenBoard(BoardNames::boardEquipment);
    };
    popupRequiredUpgrade->Setup(onAnswer, {}, true);
    return true;
}

void BoardStage::OnClickButtonExit() {
    if (IsBlockClick()) return;
    CloseAllBoardsBeforeHome();
    BoardUIManager::OpenBoard(BoardNames::boardHome);
}
