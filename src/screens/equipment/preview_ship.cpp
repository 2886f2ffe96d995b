/*
 * Keeps one demo ship matched to a point on a board. ShowSquadron and ShowItem store what to fly
 * and call Rebuild, which replaces the old demo with a fresh clone; LateUpdate then holds the
 * clone at the point. While the point is hidden Rebuild does nothing, and OnEnable builds from the
 * stored squadron later.
 */
#include "screens/equipment/preview_ship.h"

#include "engine/ui/box.h"
#include "play/ship/player_demo.h"
#include "screens/equipment/item_trial.h"

REGISTER_COMPONENT(PreviewShip);

void PreviewShip::Describe(Fields& fields) {
    fields("demoTemplate", demoTemplate)("shipScale", shipScale);
}

void PreviewShip::RemoveDemo() {
    if (!playerDemo) return;
    playerDemo->node->SetActive(false);
    std::exchange(playerDemo, {})->node->Destroy();
}

void PreviewShip::LateUpdate() {
    if (playerDemo) playerDemo->node->SetPosition(node->Position());
}

void PreviewShip::ShowSquadron(const SaveSquadron& value, bool isRight) {
    squadron = value;
    isShowRight = isRight;
    isPreview = false;
    Rebuild();
}

void PreviewShip::ShowItem(int idSpaceship, int instanceId) {
    squadron = PreviewSquadron(idSpaceship, instanceId);
    isShowRight = false;
    isPreview = true;
    Rebuild();
}

void PreviewShip::OnTransformTypes(bool isRight) {
    // The side is stored even when no demo exists, so the next Rebuild starts with it. A demo that
    // is flying is told only when the side really changes.
    if (std::exchange(isShowRight, isRight) != isRight && playerDemo) {
        playerDemo->OnTransformTypes(isRight);
    }
}

void PreviewShip::Rebuild() {
    if (!squadron || !node->IsShown()) return;
    RemoveDemo();  // with the ghosts of its guns
    playerDemo = demoTemplate->Clone()->Get<PlayerDemo>();
    Box::SettleAll();
    playerDemo->node->SetPosition(node->Position());
    playerDemo->node->SetLocalScale(shipScale);
    playerDemo->UpdateSquadron(*squadron, isShowRight, isPreview ? PlayerDemo::singleItem : 0,
                               isPreview);
}
