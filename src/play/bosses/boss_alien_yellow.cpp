/*
 * Sets up the guns and the three rounds that yellow alien bosses share. DeclareAttacks ties attack
 * names to routines, and each round plays an opening trigger and then cycles through its own
 * attacks. Nearly all guns hand their barrels, a fan and a wait to IEClassicGun; the hand sprays
 * build their own volleys. The auto guns and the rockets start through virtual methods, so a
 * derived boss can change how they fire and keep the names.
 */
#include "play/bosses/boss_alien_yellow.h"

namespace Enemy {

REGISTER_COMPONENT(BossAlienYellow);

namespace {

// Indices into the barrel lists, which must therefore hold the left barrel first and the right one
// second.
constexpr size_t left = 0;
constexpr size_t right = 1;
constexpr Fan narrowFan{3, 15};
constexpr Fan wideFan{3, 30};
constexpr float volleyWait = 0.25f;
constexpr float rocketWait = 0.5f;

constexpr float sprayWait = 0.03f;
constexpr int sprayAngle = 25;
constexpr float sprayMinSpeed = 2.5f;
constexpr float sprayMaxSpeed = 7.5f;

}  // namespace

void BossAlienYellow::Describe(Fields& fields) {
    PhasedBoss::Describe(fields);
    autoGuns.DescribeAs(fields, "allAutoGunBarrels", "idBulletAutoGun", "dmgBulletAutoGun");
    rockets.DescribeAs(fields, "allRocketBarrels", "idBulletRocket", "dmgBulletRocket");
    handGuns.DescribeAs(fields, "allHandGunsBarrels", "idBulletHandGuns", "dmgBulletHandGuns");
    // bottomGuns goes under a name that says left, but its barrels serve both hands: index 0 for
    // the left, 1 for the right.
    bottomGuns.DescribeAs(fields, "allHandLeftBottomGunsBarrels", "idBulletHandBottomGuns",
                          "dmgBulletHandBottomGuns");
    specGuns.DescribeAs(fields, "allGunSpecBarrels", "idBulletGunSpec", "dmgBulletGunSpec");
}

void BossAlienYellow::DeclareAttacks() {
    // The three auto gun attacks share the handle autoGun and differ only in the barrels they pass
    // on. The hand guns and both bottom guns share autoHandGuns in the same way.
    Gun("AutoGunLeft", autoGun, [this] { return IEAutoGunAttack(Only(autoGuns.barrels, left)); });
    Gun("AutoGunRight", autoGun, [this] { return IEAutoGunAttack(Only(autoGuns.barrels, right)); });
    Gun("AutoGunLeftRight", autoGun, [this] { return IEAutoGunAttack(autoGuns.barrels); });
    Gun("Rockets", [this] { return IEAutoRocketAttack(); });
    Gun("HandGuns", autoHandGuns,
        [this] { return IEClassicGun(handGuns, handGuns.barrels, wideFan, volleyWait); });
    Gun("HandLeftBottomGuns", autoHandGuns, [this] { return IEAutoHandBottomGunsAttack(left); });
    Gun("HandRightBottomGuns", autoHandGuns, [this] { return IEAutoHandBottomGunsAttack(right); });
    // The first pair of sprays takes 4 shots a volley and the second pair 2. Each pair has a
    // handle of its own, shared by its left and right side.
    Gun("HandLeftSpec", autoGunSpec, [this] { return IEHandSpecAttack(4, left); });
    Gun("HandRightSpec", autoGunSpec, [this] { return IEHandSpecAttack(4, right); });
    Gun("HandLeftSpec2", autoGunSpec2, [this] { return IEHandSpecAttack(2, left); });
    Gun("HandRightSpec2", autoGunSpec2, [this] { return IEHandSpecAttack(2, right); });
}

Routine BossAlienYellow::IEAttackRound1() {
    co_await IEOpen("Appear");
    co_await IECycle("Attack1", "Attack2", "Idle1", "Attack3");
}

Routine BossAlienYellow::IEAttackRound2() {
    co_await IEOpen("Transform1");
    co_await IECycle("Attack4", "Attack5", "Idle2", "Attack6", "Attack7");
}

Routine BossAlienYellow::IEAttackRound3() {
    co_await IEOpen("Transform2");
    co_await IECycle("Attack8", "Attack9", "Idle3", "Attack10", "Attack11", "Attack12", "Attack13");
}

Routine BossAlienYellow::IEAutoGunAttack(Barrels barrels) {
    return IEClassicGun(autoGuns, std::move(barrels), narrowFan, volleyWait);
}

Routine BossAlienYellow::IEAutoRocketAttack() {
    return IEClassicGun(rockets, rockets.barrels, narrowFan, rocketWait);
}

Routine BossAlienYellow::IEAutoHandBottomGunsAttack(size_t side) {
    return IEClassicGun(bottomGuns, bottomGuns.barrels.at(side)->Children(), {}, volleyWait);
}

Routine BossAlienYellow::IEHandSpecAttack(int number, size_t side) {
    // The same barrel is listed `number` times, so a number of 4 makes one volley of four shots
    // from one hand, each with its own angle and speed.
    const Barrels shots(number, specGuns.barrels.at(side));
    return IEVolleys(shots, sprayWait, [this](const Ref<Node>& barrel) {
        // The angle starts from classicTurn and not from the barrel's own angle, which is what
        // keeps the spray pointing one way while the hand swings. Each shot strays at most 25
        // degrees from it.
        const float angle = classicTurn + gameRandom.Range(-sprayAngle, sprayAngle);
        const float speed = gameRandom.Range(sprayMinSpeed, sprayMaxSpeed);
        return bool(FireToward(specGuns, barrel, angle, {.speed = speed}));
    });
}

}  // namespace Enemy
