#include "screens/equipment/item_trial.h"

#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "play/run/game_setup.h"
#include "screens/flow/menu/home_manager.h"

SaveSquadron WithItem(SaveSquadron squadron, int instanceId) {
    if (ItemCatalogue::IsFuselage(instanceId)) {
        squadron.idSpaceship = instanceId;
        return squadron;
    }
    const int slot = SlotOfItem(instanceId);
    squadron.leftEquipments.at(slot) = squadron.rightEquipments.at(slot) = instanceId;
    return squadron;
}

SaveSquadron TrialSquadron(int squadronIndex, int instanceId) {
    SaveSquadron squadron = DataSaveEquipments::GetSaveSquadron(squadronIndex);
    // A newly bought squadron has no fuselage, and the first one always has.
    if (squadron.idSpaceship < 0) squadron.idSpaceship = DataSaveEquipments::IdSpaceship(0);
    return WithItem(squadron, instanceId);
}

void StartTrial(int squadronIndex, int instanceId) {
    GameSetup::SetNewGameTrial(instanceId, TrialSquadron(squadronIndex, instanceId));
    LeaveForScene(Scene::Play);
}

SaveSquadron PreviewSquadron(int idSpaceship, int instanceId) {
    SaveSquadron squadron{idSpaceship, {noItem, noItem, noItem}, {noItem, noItem, noItem}};
    if (instanceId == noItem) return squadron;
    squadron.leftEquipments.at(SlotOfItem(instanceId)) = instanceId;
    if (KindOfItem(instanceId) == TypeEquipment::Drone) squadron.idSpaceship = noItem;
    return squadron;
}
