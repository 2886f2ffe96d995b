/*
 * Joins one or more lives into a single enemy's health. The number of lives left tells
 * `SetStartHealthPoint` which base health to scale, and `EndLife` lowers it, then either raises
 * the final event or raises `onTransform` and fills the next life.
 */
#include "play/run/enemies/enemy_health.h"

#include "app/pool/object_pool.h"
#include "data/balance/run/data_balance_enemies.h"
#include "data/stages/data_balance_maps.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyHealth);

void EnemyHealth::Describe(Fields& fields) {
    BaseHealth::Describe(fields);
    fields("lives", lives)("isAutoDie", isAutoDie)("startArmor", startArmor);
    fields("entrySeconds", entrySeconds);
}

void EnemyHealth::OnLoaded() {
    if (lives.empty()) throw std::runtime_error("an enemy needs at least one life");
}

void EnemyHealth::Initialize() {
    // Comes first because the phase is derived from it: a count left at 0 by an earlier death
    // would point past the end of `lives`.
    remainLifeCount = LifeCount();
    BaseHealth::Initialize();
    armor = startArmor;
}

void EnemyHealth::Initialize(int wave) {
    waveIndex = wave;
    Initialize();
}

void EnemyHealth::SetStartHealthPoint() {
    const int phase = LifeCount() - remainLifeCount;
    const auto pooling = node->Get<IPooling>();
    startHp = DataBalanceEnemyHp::GetRealHp(pooling ? pooling->GetID() : 0, waveIndex,
                                            lives.at(phase), phase);
}

Routine EnemyHealth::IEMeltArmor() {
    constexpr float leastTaken = 0.02f;
    const float seconds = entrySeconds / DataBalanceMaps::GetEnemyMoveSpeedMultiple();
    for (float melted = 0; melted < 1; co_await NextFrame()) {
        const float taken = std::max(melted * melted * melted, leastTaken);
        // Makes 100 + armour equal to (100 + `startArmor`) / `taken`. Without start armour, the
        // floor of 0.02 gives 4900 at first, and halfway 0.125 gives 700. The floor also prevents
        // a division by zero.
        armor = (100 + startArmor) / taken - 100;
        if (!isInactive) melted += Time::Delta() / seconds;
    }
    armor = startArmor;
}

void EnemyHealth::DestroyObject() {
    SetCurrentHealth(0);
    EndLife(onDeath);
}

void EnemyHealth::EndLife(const Signal<BaseHealth&>& onLast) {
    remainLifeCount = std::max(remainLifeCount - 1, 0);
    if (remainLifeCount == 0) return onLast(*this);
    onTransform(*this);
    if (remainLifeCount == 0) return;  // a listener destroyed it
    SetStartHealthPoint();
    SetCurrentHealth(startHp);
}

float EnemyHealth::TotalShare() const {
    // The current life is counted by `Share`, so it is taken off the spare ones: with 2 of 3 lives
    // left and the current one half full, the result is (1 + 0.5) / 3 = 0.5.
    const int spareLives = IsAlive() ? remainLifeCount - 1 : remainLifeCount;
    return Clamp01((static_cast<float>(spareLives) + Share()) / static_cast<float>(LifeCount()));
}

}  // namespace Enemy
