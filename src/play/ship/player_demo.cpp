/*
 * Builds a preview of a saved squadron and keeps its weapons firing. UpdateSquadron has Init
 * rebuild the fuselage, mounts, guns and drones, then sets the active side, then restarts the
 * super cycle. After that two endless routines carry the show: one pulses the cannons at a pace
 * taken from their bullet speed, the other turns super power on and off. Each is kept in a handle
 * and stopped before it is started again, so that repeated updates do not stack loops.
 */
#include "play/ship/player_demo.h"

#include "engine/render/sprite.h"
#include "play/run/object_interfaces.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_attack.h"
#include "play/weapons/drones/drone_controller.h"

namespace {

constexpr Vec2 besideTheShip{-1.28f, -0.81f};
constexpr float superPhase = 3;

}  // namespace

void PlayerDemo::Mounts::Describe(Fields& fields) {
    fields("pictures", pictures)("empty", empty)("filled", filled);
}

void PlayerDemo::Mounts::Show(bool isFilled) const {
    for (const auto& picture : pictures) picture->sprite = isFilled ? filled : empty;
}

void PlayerDemo::Describe(Fields& fields) {
    fields("parentSpaceship", parentSpaceship)("playerAttack", playerAttack);
    fields("droneController", droneController)("dronePoint", dronePoint)("demoBody", demoBody);
    fields("allCannons", allCannons)("allMainGuns", allMainGuns);
    fields("demoCannonTravelDistance", demoCannonTravelDistance);
}

void PlayerDemo::UpdateSquadron(const SaveSquadron& data, bool isRight, int caller,
                                bool isPreview) {
    const Loadout loadout = Loadout::Of(data);
    Init(loadout, caller, isPreview);
    OnTransformTypes(isRight);

    // Stopped before the guns are checked, because a loadout without main guns starts no new cycle
    // and the old one would go on switching super power.
    autoSuper.Stop();
    if (loadout.mainGuns.HasAny()) {
        autoSuper = Run(IEAutoSuper());
    } else {
        playerAttack->OnSuperPowerUp(false);
    }
}

void PlayerDemo::Init(const Loadout& loadout, int caller, bool isPreview) {
    // Taken down on every rebuild, since a new fuselage is mounted only when showsFuselage holds.
    Unmount(fuselage);
    const bool hasShip = loadout.idSpaceship >= 0;
    const bool showsFuselage = hasShip && caller != singleItem;
    const bool showsDroneAlone = !hasShip && isPreview && loadout.drones.HasAny();
    // The plain body is the fallback. It shows for a ship asked for with singleItem, and also
    // without a ship unless a drone stands alone: idSpaceship -1 with a drone hides it when
    // isPreview is true and shows it when false.
    demoBody->SetActive(!showsFuselage && !showsDroneAlone);
    if (showsFuselage) {
        fuselage = MountFuselage(loadout.idSpaceship, parentSpaceship, node);
        if (!fuselage) return;
    }
    // The left drone flies at the point, and the right one across the ship from it.
    const Vec2 centred{loadout.drones.templates[0] ? 0 : 2 * besideTheShip.x, 0};
    // For a right drone alone the point goes to 2 * -1.28 = -2.56, so that the drone 2.56 to its
    // right ends up at 0.
    dronePoint->SetLocalPosition(showsDroneAlone ? centred : besideTheShip);

    allMainGuns.Show(loadout.mainGuns.HasAny());
    allCannons.Show(loadout.cannons.HasAny());
    playerAttack->Init(loadout.mainGuns, loadout.cannons, {});
    playerAttack->PowerUp(0);
    droneController->Init(noItem, loadout.drones.templates, {});
    droneController->StartAttack();
    for (const auto& part : node->GetAllInChildren<IInit>(Search::All)) part->Initialize();
}

void PlayerDemo::OnTransformTypes(bool isRight) {
    isRightType = isRight;
    playerAttack->TransformTypes(isRight);
    // The cannons' pace depends on the side, so isRightType has to be set before the loop is
    // restarted.
    StartCannonDemoLoop();
    if (fuselage) fuselage->Get<Fuselage>()->PlayTransform(isRight);
}

void PlayerDemo::StartCannonDemoLoop() {
    cannonDemoLoop.Stop();
    playerAttack->StopCannonsOnly();
    const float speed = playerAttack->GetActiveCannonBulletSpeed(isRightType);
    // A speed of 0 would make the loop divide by zero, so no loop runs then.
    if (speed > 0) cannonDemoLoop = Run(IECannonDemoLoop(speed));
}

Routine PlayerDemo::IECannonDemoLoop(float bulletSpeed) {
    for (;;) {
        // Waiting first puts the first pulse one interval after the start. A distance of 20 at a
        // bullet speed of 10 gives a pulse every 2 seconds.
        co_await Seconds(demoCannonTravelDistance / bulletSpeed);
        playerAttack->PulseCannon(isRightType);
    }
}

Routine PlayerDemo::IEAutoSuper() {
    for (bool isSuper = true;; isSuper = !isSuper) {
        playerAttack->OnSuperPowerUp(isSuper);
        co_await Seconds(superPhase);
    }
}

REGISTER_COMPONENT(PlayerDemo);
