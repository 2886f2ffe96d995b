/*
 * Builds a squadron for a trial flight out of the first saved one and the items a pack unlocks,
 * then starts the play scene with it. An id without an offer does nothing.
 */
#include "screens/shop/packs/pack_trial.h"

#include "data/save/data_save_equipments.h"
#include "play/run/game_setup.h"
#include "screens/equipment/item_trial.h"
#include "screens/flow/menu/home_manager.h"
#include "screens/shop/packs/timed_packs.h"

void StartPackTrial(const TimedPacks& packs, int idBundle, TrialReturn::PopupKind popup,
                    int popupId) {
    const auto offer = packs.Find(idBundle);
    if (!offer) return;
    SaveSquadron squadron = DataSaveEquipments::GetSaveSquadron(0);
    for (const Gift& gift : offer->gifts) {
        // Works on a local squadron; gifts that unlock nothing, such as currency, don't change it.
        if (gift.IsUnlock()) squadron = WithItem(squadron, gift.id);
    }
    // A combo's id is a stage, so its fuselage stands for it.
    const bool isCombo = &packs == &TimedPacks::Combos();
    TrialReturn::Capture(popup, popupId);
    // For a combo of stage 40 that unlocks fuselage 3, the id passed on is 3 and not 40.
    GameSetup::SetNewGameTrial(isCombo ? squadron.idSpaceship : idBundle, squadron);
    LeaveForScene(Scene::Play);
}
