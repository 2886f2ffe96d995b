// A player made of two fingers: one holds the ship, the other taps the skill buttons.

#include "app/game_datas.h"
#include "drive/driver.h"
#include "drive/pilot/tactics.h"
#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "play/run/base_health.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/hud/run_hud.h"
#include "play/run/opening_gates.h"
#include "play/ship/player_movement.h"

namespace drive {
namespace {

// Not 0 or 1, which the script's own commands use.
constexpr int steeringFinger = 7;
constexpr int tappingFinger = 8;

/// The ship closes this share of the gap to the finger in a second at normal speed.
constexpr float followRate = 30;
constexpr float secondsBetweenTaps = 1.5f;
constexpr size_t crowd = 6;

// Needs one call of Fly or LetGo each frame. The first Fly with a ship that can move only puts the
// steering finger down, and later ones drag it. The two flags tell which fingers are down, so that
// each press gets one release.
class Pilot {
public:
    void Fly();
    void LetGo();

private:
    void TakeHold(Vec2 ship);
    void Drag(Vec2 ship, Vec2 destination);
    void UseSkills(const BaseHealth& health);
    bool Tap(std::string_view handler);

    Sight sight;
    Tactics tactics;
    bool isHolding = false;
    bool isTapping = false;
    /// From the finger to the ship.
    Vec2 grip;
    float nextTapAt = 0;
};

void Pilot::Fly() {
    // A tap lasts from one Fly to the next: the finger is lifted here before UseSkills can press
    // again.
    if (std::exchange(isTapping, false)) RawInput::FingerUp(tappingFinger);
    const Ref<Node> ship = GameManager::Player();
    const auto movement = ship ? ship->GetInParents<PlayerMovement>() : nullptr;
    if (!movement || !movement->isCanMove() || !InstructionGate::IsThroughInstruction) {
        // With both fingers up, the next Fly that finds a movable ship takes a new hold instead of
        // dragging from a stale one.
        return LetGo();
    }
    sight.Look(*ship);
    if (!isHolding) return TakeHold(ship->Position());
    Drag(ship->Position(), tactics.Steer(sight, ship->Position()));
    if (Time::Now() >= nextTapAt) UseSkills(*ship->GetInParents<BaseHealth>());
}

void Pilot::LetGo() {
    if (std::exchange(isTapping, false)) RawInput::FingerUp(tappingFinger);
    if (std::exchange(isHolding, false)) RawInput::FingerUp(steeringFinger);
}

void Pilot::TakeHold(Vec2 ship) {
    const Vec2 finger{Clamp(ship.x, -3, 3), ship.y};  // clear of the buttons
    // CenterControl has a fixed grip; otherwise it is the gap at the touch. A ship at x 4 is held
    // from x 3, which gives a grip of 1 across.
    grip = GameDatas::TypeControl() == GameDatas::CenterControl ? Vec2{0, 0.6f} : ship - finger;
    RawInput::FingerDown(steeringFinger, Camera::WorldToScreen(finger));
    isHolding = true;
}

void Pilot::Drag(Vec2 ship, Vec2 destination) {
    const float delta = Time::Scale() * Time::realDelta;
    // The finger goes far enough ahead that closing this share of the gap moves the ship by one
    // step. At normal speed and 1/60 second a frame the share is 30 / 60 = 0.5, so a step of 0.1
    // needs a lead of 0.2. The lower bound keeps the division below from using zero when time
    // stands still.
    const float follow = Clamp(followRate * Time::Scale() * delta, 0.05f, 1);
    const Vec2 step = MoveTowards(ship, destination, Tactics::speed * delta) - ship;
    RawInput::FingerMove(steeringFinger, Camera::WorldToScreen(ship + step / follow - grip));
}

void Pilot::UseSkills(const BaseHealth& health) {
    const bool facesBoss = std::ranges::any_of(sight.targets, &Target::isBoss);
    const bool isPressed = tactics.IsCornered() || sight.targets.size() >= crowd;
    // The talent is tried only if the first tap found no button. Returning after a tap keeps it to
    // one press a call, as there is one finger for it.
    if ((facesBoss || isPressed) && (Tap("OnUseFuslageSkill") || Tap("OnUseTalent"))) return;
    // Overdrives are the player's own stock, so they are kept for need.
    const bool isInNeed = health.Share() < 0.5f && (facesBoss || isPressed);
    // Below 0.3 any target in sight is reason enough; from there up to 0.5 it takes a boss or
    // pressure. At 0.4 with one plain target and no corner, nothing is tapped.
    if (isInNeed || (health.Share() < 0.3f && !sight.targets.empty())) Tap("OnUseLaserBeam");
}

bool Pilot::Tap(std::string_view handler) {
    for (const auto& button : GamePlayManager::Instance()->hud->node->GetAllInChildren<Button>()) {
        // Buttons are known by the name of their click handler, so the names in UseSkills must
        // match exactly.
        if (button->onClick.Name() != handler || !button->interactable) continue;
        const Vec2 center = Box::Of(*button->node).WorldBounds().Center();
        RawInput::FingerDown(tappingFinger, Camera::WorldToScreen(center));
        // Only a press starts the pause; when no button is ready, the next frame may try again.
        nextTapAt = Time::Now() + secondsBetweenTaps;
        return isTapping = true;
    }
    return false;
}

}  // namespace
}  // namespace drive

DRIVER_COMMAND(pilot) {
    // Never deleted, so the frame hook cannot be left with a destroyed pilot at exit.
    static auto& pilot = *new drive::Pilot;
    static bool isOn = false;
    // The hook is added once, by the first `pilot` command, and later ones only change isOn. While
    // off it calls LetGo each frame, which does nothing once both fingers are up.
    [[maybe_unused]] static const bool isHooked = [] {
        drive::EachFrame().Add(nullptr, [] { isOn ? pilot.Fly() : pilot.LetGo(); });
        return true;
    }();
    isOn = command.Switch(0);
}
