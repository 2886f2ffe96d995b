/*
 * Moves the ship by touch events and bends the time scale to whether it is held. OnBegan takes
 * hold, OnDragged moves the ship within the field, and OnEnded lets go and arms a delayed call
 * that signals sleep. The signal alone does not slow time: Update goes by isSleep, which is
 * changed through SetSleepStatus.
 */
#include "play/ship/player_movement.h"

#include "app/events.h"
#include "app/game_datas.h"
#include "play/run/game_manager.h"
#include "play/run/game_screen.h"
#include "play/run/game_timer.h"

namespace {

/// Keeps the ship clear of a finger that it flies to.
constexpr Vec2 offsetDefault{0, 0.6f};
constexpr float speedLerp = 30;
constexpr float sleepDelay = 8;
// Both per frame: the share of the gap to full speed that is closed, and the speed that is lost.
constexpr float wakeEasing = 0.1f;
constexpr float sleepStep = 0.12f;

/// The other control mode keeps the ship at its distance from the finger.
bool LerpToFinger() { return GameDatas::TypeControl() == GameDatas::CenterControl; }

bool IsPaused() { return GameManager::Instance()->isPause; }

}  // namespace

void PlayerMovement::Describe(Fields& fields) {
    fields("player", player)("sleepObject", sleepObject);
}

void PlayerMovement::Start() {
    coordinateLimited = GameScreen::Field();
    Events::Listen(EventID::OnTouchDown, this, &PlayerMovement::OnBegan);
    Events::Listen(EventID::OnTouchMove, this, &PlayerMovement::OnDragged);
    Events::Listen(EventID::OnTouchUp, this, &PlayerMovement::OnEnded);
}

bool PlayerMovement::isCanMove() const { return !isLocked && !isFreeze && !IsPaused(); }

void PlayerMovement::OnBegan(const Vec2& finger) {
    if (!isCanMove()) return;
    // With the ship at (1, 2) and the finger at (1, 0), the second mode keeps (0, 2) for the whole
    // drag, so the ship does not jump on touch.
    offset = LerpToFinger() ? offsetDefault : player->Position() - finger;
    HoldPlayer();
}

void PlayerMovement::HoldPlayer() {
    isHoldPlayer = true;
    onHolding(true);
    // The name has to match the one in ReleasePlayer, or the pending call would still signal sleep
    // with the finger down.
    CancelCalls("Sleep");
    onSleep(false);
}

void PlayerMovement::OnDragged(const Vec2& finger) {
    if (!isCanMove()) return;
    // The hold can be missing after Stop, or when the touch began while moving was barred. Taking
    // it here measures the offset from where the finger is now.
    if (!isHoldPlayer) OnBegan(finger);
    // At 60 frames a second and a scale of 1 this is 30 / 60 = 0.5, so each move event closes half
    // the gap.
    const float follow = speedLerp * Time::Scale() * Time::Delta();
    const Vec2 place = Lerp(player->Position(), finger + offset, follow);
    const auto [min, max] = coordinateLimited;
    player->SetPosition({Clamp(place.x, min.x, max.x), Clamp(place.y, min.y, max.y)}, 0);
}

void PlayerMovement::OnEnded() {
    if (isCanMove() || isAutoChangeMainGun) ReleasePlayer();
}

void PlayerMovement::ReleasePlayer() {
    if (IsPaused()) return;
    isHoldPlayer = false;
    onHolding(false);
    if (GameDatas::IsAutoTransform()) onTransformTypes();
    CallAfter(sleepDelay, "Sleep", [this] { onSleep(true); });
}

void PlayerMovement::SetSleepStatus(bool asleep) {
    isSleep = asleep;
    sleepObject->SetActive(asleep);
    if (!asleep) CancelCalls("Sleep");
}

void PlayerMovement::Update() {
    if (isFreeze || IsPaused()) return;
    const float scale = Time::Scale();
    // While held, the scale only rises: from 0.2 towards 1 the first step gives 0.28. A ship that
    // is let go but not asleep keeps the scale it has.
    if (isHoldPlayer && scale < GameTimer::TimeScale()) {
        Time::SetScale(Lerp(scale, GameTimer::TimeScale(), wakeEasing));
    } else if (!isHoldPlayer && isSleep) {
        Time::SetScale(MoveTowards(scale, GameTimer::TimeSlowed, sleepStep));
    }
}

REGISTER_COMPONENT(PlayerMovement);
