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
    // A newly bought squadron has no fuselage, nor has the first while the player changes it: then
    // the first squadron's flies, or else the first fuselage, which every player owns.
    if (squadron.idSpaceship < 0) squadron.idSpaceship = DataSaveEquipments::IdSpaceship(0);
    if (squadron.idSpaceship < 0) squadron.idSpaceship = ItemId(TypeEquipment::Fuselage);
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
