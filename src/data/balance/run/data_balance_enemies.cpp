/*
 * Scales an enemy's base health and damage to the current run and draws the gold it drops. Health
 * and damage branch on GameSetup::GameMode and then read the campaign, arena or challenge setup,
 * so these must be filled in before the calls. Gold depends only on the enemy's id and, for some
 * ids, on chance.
 */
#include "data/balance/run/data_balance_enemies.h"

#include "data/balance/lookup.h"
#include "engine/core/random.h"
#include "play/run/game_setup.h"

namespace {

constexpr float waveMultiple[] = {0.8f, 1.6f, 3.4f, 3.6f, 5, 6, 7, 8};
constexpr float Boss1PhaseHp[] = {1800000, 1850000, 1950000};
constexpr Band<float> hpGrowthPerStage[] = {{0, 0.02f}, {10, 0.03f}, {20, 0.05f}};
constexpr Band<float> hpByStage[] = {
    {0, 0.048f}, {6, 0.064f}, {10, 0.08f}, {15, 0.12f}, {20, 0.16f}, {30, 0.28f},
    {40, 0.38f}, {50, 0.46f}, {60, 0.58f}, {70, 0.7f},  {80, 0.85f}, {90, 1},
};
constexpr float hpByLevel[] = {1, 2.3f, 6.9f};
constexpr float overallHp = 1.25f;

/// The damage factor of a stretch of stages rises with every stage, and in a jump every fifth.
struct DamageCurve {
    float perStage;
    float base;
    float perFiveStages;
    float scale;
};
// The bases are matched to the slopes so that the factor goes on rising where a band begins: stage
// 29 gives (0.58 + 0.86 + 2) * 0.85 = 2.92 and stage 30 gives 2.64 + 0.372 = 3.01.
constexpr Band<DamageCurve> damageByStage[] = {
    {0, {0.02f, 0.2f, 0.4f, 0.85f}},
    {10, {0.02f, 0.86f, 0.4f, 0.85f}},
    {30, {0.088f, 0.372f, 0, 1}},
    {59, {0.015f, 2.48f, 0.2f, 1}},
};
/// Over the first stages damage fades in from half.
constexpr int gentleStages = 5;

struct GoldDrop {
    int firstId;
    int lastId;
    int gold;
    float percent = 100;
};
// The ranges do not overlap. An id in none of them, such as 38000, gets ordinaryGoldDrop.
constexpr GoldDrop goldDrops[] = {
    {90001, INT32_MAX, 0},  {30036, 30036, 30},    {36001, 36999, 120},   {37001, 37999, 250},
    {39001, 39001, 200},    {39002, 39999, 450},   {30001, 30003, 6, 25}, {30008, 30008, 6, 25},
    {30011, 30011, 6, 25},  {30018, 30018, 6, 25}, {30025, 30025, 6, 25}, {30030, 30030, 6, 25},
    {30042, 30042, 18, 30},
};
constexpr GoldDrop ordinaryGoldDrop{.gold = 18, .percent = 65};

float CampaignHp(int id, int wave, float hp, int phase) {
    const int stage = GameCampaignSetup::StageIndex;
    // Only the starting value is replaced; the factors below still apply to this boss.
    if (id == DataBalanceEnemyHp::IdBossMap1 && stage == 0) hp = ClampedAt(Boss1PhaseHp, phase);
    // The rate counts for the whole stage number, not just for the stages inside its band, so
    // growth jumps from 1.57 at stage 19 to 2 at stage 20.
    const float growth = ValueOfBand(hpGrowthPerStage, stage) * stage + 1;
    // With 1000 base health at stage 0, wave 0 and mode 0 this gives 1000 * 0.8 * 0.048 * 1.25 =
    // 48.
    return hp * growth * ClampedAt(waveMultiple, wave) * DataBalanceEnemyHp::testBalence *
           ValueOfBand(hpByStage, stage) * ClampedAt(hpByLevel, GameCampaignSetup::StageMode) *
           overallHp;
}

float ChallengeHp(int wave, float hp) {
    // Level 2 at wave 0 turns 1000 into 2.8 * 1000 * 0.8 = 2240, before the factors for mission
    // and challenge.
    hp = (GameChallengeSetup::level * 0.9f + 1) * hp * ClampedAt(waveMultiple, wave);
    if (GameChallengeSetup::IsHasMission(GameChallengeSetup::StrongerEnemies)) hp *= 3.689f;
    if (GameChallengeSetup::challenge == GameChallengeSetup::Protect) hp *= 0.5f;
    return hp;
}

float StageDamageFactor(int stage) {
    const DamageCurve& curve = ValueOfBand(damageByStage, stage);
    // Whole division, so stages 10 to 14 all count 2.
    const int fiveStagesPassed = stage / 5;
    const float factor =
        (stage * curve.perStage + curve.base + fiveStagesPassed * curve.perFiveStages) *
        curve.scale;
    // The fade runs from 0.5 at stage 0 to 0.9 at stage 4; from stage 5 on the full factor holds.
    return stage < gentleStages ? factor * ((stage + gentleStages) * 0.1f) : factor;
}

const GoldDrop& GoldDropOf(int id) {
    for (const GoldDrop& drop : goldDrops) {
        if (id >= drop.firstId && id <= drop.lastId) return drop;
    }
    return ordinaryGoldDrop;
}

}  // namespace

float DataBalanceEnemyHp::GetRealHp(int id, int wave, float baseHp, int phase) {
    switch (GameSetup::GameMode) {
        case GameMode::Campaign: return CampaignHp(id, wave, baseHp, phase);
        case GameMode::Arena: return (wave * 0.69f + 1) * baseHp * overallHp;
        case GameMode::Trial: return baseHp * 0.2f;
        case GameMode::Challenge: return ChallengeHp(wave, baseHp);
    }
    // A mode without a case of its own gets neither wave nor stage scaling.
    return baseHp * overallHp;
}

float DataBalanceEnemyDamage::GetEnemyDamage(float baseDamage) {
    switch (GameSetup::GameMode) {
        case GameMode::Campaign:
            // Modes 0, 1 and 2 deal one, two and three times the stage's damage.
            return baseDamage * StageDamageFactor(GameCampaignSetup::StageIndex) *
                   (GameCampaignSetup::StageMode + 1) * testBalence;
        // From 3 times the base in tier 0 to 16.5 times in tier 9.
        case GameMode::Arena: return (GameArenaSetup::ArenaRank + 2) * 1.5f * baseDamage;
        case GameMode::Challenge:
            return baseDamage * (GameChallengeSetup::level * 0.69f + 0.6f) *
                   (GameChallengeSetup::IsHasMission(GameChallengeSetup::StrongerEnemies) ? 2.5f
                                                                                          : 1);
        case GameMode::Trial: break;
    }
    return baseDamage;
}

int DataBalanceDropItems::GetGoldDrop(int id) {
    const GoldDrop& drop = GoldDropOf(id);
    // A certain drop skips the draw, so it does not advance gameRandom.
    const bool drops = drop.percent >= 100 || gameRandom.Range(0.f, 100.f) <= drop.percent;
    return drops ? drop.gold : 0;
}
