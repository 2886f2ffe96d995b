/*
 * Opens a run's boards by name through BoardUIManager and answers whether they are up. Prewarm
 * belongs to the loading of the scene and names the templates and pictures those boards will need,
 * so that the work is done before play.
 */
#include "play/run/run_boards.h"

#include "app/scenes/scene_prewarm.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/resources/resources.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"
#include "ui/frame/board_ui_manager.h"

void RunBoards::Prewarm() {
    for (const char* name :
         {BoardNames::boardPause, BoardNames::boardReborn, BoardNames::boardEndgame}) {
        ScenePrewarm::Expect(Resources::Template(std::string(BoardUIManager::boardsFolder) + name));
    }
    // The revive board frames each squadron's fuselage, or its lock, by rarity.
    for (const SpriteFrame* border : DataCommon::Instance()->allBoxSprites) {
        ScenePrewarm::Expect(border);
    }
    for (const auto& squadron : DataSaveEquipments::GetSquadrons()) {
        // Skips empty slots and squadrons with no fuselage, whose negative id has no unlock gift
        // to look up.
        if (!squadron || squadron->idFuselage < 0) continue;
        ScenePrewarm::Expect(
            DataCommon::GetGiftIconSprite(ItemCatalogue::UnlockGift(squadron->idFuselage)));
    }
}

void RunBoards::OpenPause() { BoardUIManager::OpenBoard(BoardNames::boardPause); }

bool RunBoards::IsPauseOpen() { return BoardUIManager::IsOpen(BoardNames::boardPause); }

void RunBoards::OpenReborn() { BoardUIManager::OpenBoard(BoardNames::boardReborn); }

bool RunBoards::IsRebornShown() {
    // It hides itself without closing.
    return BoardUIManager::IsOpen(BoardNames::boardReborn) &&
           BoardUIManager::GetBoard(BoardNames::boardReborn)->node->IsShown();
}

void RunBoards::OpenEndgame(bool victory) {
    // Set before the board opens, so that the board finds the new result and not that of the run
    // before.
    RunResult::victory = victory;
    BoardUIManager::OpenBoard(BoardNames::boardEndgame);
}
