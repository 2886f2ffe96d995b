// What every weapon of the catalogue must do.

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/data_spaceship.h"
#include "data/resource_paths.h"
#include "data/save/data_save_equipments.h"
#include "engine/resources/resources.h"
#include "play/weapons/data/data_call_gun.h"
#include "support/weapon_rig.h"

namespace {

struct WeaponCase {
    int id;
    /// The shares of its data's damage that its hits have: the first at rank 0, all at rank 4.
    std::vector<float> shares{1};
    /// Added to the ship's bonus at rank 4.
    float bonusAtTopRank = 0;
    /// Which its stuns last at rank 4; nothing stuns at rank 0.
    float stunAtTopRank = 0;
    /// Some ranks add only reach, size or further targets, which one large target does not show.
    bool rankAddsDamage = true;
    /// Where the target stands, from the mount: as large as a boss, and near enough for the saw.
    Vec2 targetAt{0, 5.5f};
};

void PrintTo(const WeaponCase& weapon, std::ostream* out) { *out << weapon.id; }

const std::vector<float> starVolley{1, 0.5f};

const WeaponCase weapons[] = {
    {1000},
    {.id = 1001, .rankAddsDamage = false},
    {1002},
    {1003},
    {.id = 1004, .rankAddsDamage = false},
    {.id = 1005, .rankAddsDamage = false},
    {1006},
    {1007},
    {1008},
    {.id = 1009, .bonusAtTopRank = 0.1f},
    {2000, starVolley},
    {2001, starVolley},
    {2002, starVolley},
    // Low enough for the crossbar.
    {.id = 2003, .shares = {1, 0.75f}, .targetAt = {0, 3.5f}},
    {2004, starVolley},
    {2005, starVolley},
    {2006, starVolley},
    {2007, starVolley},
    {2008, starVolley},
    {2009, starVolley},
    {3000, {1, 10}},
    {3001, {1, 10}},
    {.id = 3002, .rankAddsDamage = false},
    {3003, {1, 0.5f}},
    {.id = 3004, .stunAtTopRank = 0.5f, .rankAddsDamage = false},
    {3005},
    {.id = 3006, .shares = {1, 0.5f}, .stunAtTopRank = 5},
    {.id = 3007, .stunAtTopRank = 5, .rankAddsDamage = false},
    {3008, {1, 0.3f}},
};

class EveryWeapon : public WeaponRig, public testing::WithParamInterface<WeaponCase> {
protected:
    const int id = GetParam().id;
    const TypeEquipment kind = KindOfItem(id);
    /// An ordinary enemy, which drones can stun.
    const Ref<DummyTarget> target =
        TargetTest::Target(mountPoint + GetParam().targetAt, "Enemy", enemyId, 100, 2.5f);

    Ref<Node> Fire(int rank, int itemLevel = 0) {
        const Ref<Node> weapon = Mount(id, rank, itemLevel);
        StartAttack(weapon, kind == TypeEquipment::Drone ? 0 : rank);
        return weapon;
    }

    bool Hits() const {
        return RunUntil([&] { return !target->hits.empty(); });
    }
};

TEST_P(EveryWeapon, HitsForItsDamageWithLevelAndBonusAndLeavesNothingBehind) {
    constexpr int itemLevel = 4;
    constexpr float bonus = 0.2f;
    setup.increaseMainGunDamage = setup.increaseCannonDamage =
        setup.increaseDroneDamage = [] { return bonus; };
    const float base = Resources::Load<DataCallGun>(ResourcePaths::WeaponInfo(id))->data->damage;
    const float upgraded =
        base * (1 + itemLevel * (kind == TypeEquipment::Cannon ? 0.135f : 0.15f));
    EXPECT_TRUE(DataSpaceship::ItemIcon(id));

    std::vector<float> dealt;
    for (const int rank : {0, 4}) {
        SCOPED_TRACE(rank);
        target->Forget();
        const Ref<Node> weapon = Fire(rank, itemLevel);
        ASSERT_TRUE(Hits());
        RunSeconds(6);

        const float whole = upgraded * (1 + bonus + (rank ? GetParam().bonusAtTopRank : 0));
        const std::span<const float> shares(GetParam().shares.data(),
                                            rank == 0 ? 1 : GetParam().shares.size());
        const auto hasShare = [&](float hit, float share) {
            return std::abs(hit / whole - share) < 1e-3f;
        };
        for (const float hit : target->hits) {
            ASSERT_TRUE(
                std::ranges::any_of(shares, [&](float share) { return hasShare(hit, share); }))
                << "a hit has the share " << hit / whole;
        }
        // What the rank adds must really come, or a top rank that fires like rank 0 would pass.
        for (const float share : shares) {
            EXPECT_TRUE(
                std::ranges::any_of(target->hits, [&](float hit) { return hasShare(hit, share); }))
                << "no hit has the share " << share;
        }

        EXPECT_EQ(target->stun, rank == 0 ? 0 : GetParam().stunAtTopRank);
        dealt.push_back(target->TotalDamage() / whole);
        StopAttack(weapon);
        EXPECT_TRUE(RunUntil([&] { return Flying().empty(); }));
        weapon->DestroyNow();
    }
    if (GetParam().rankAddsDamage) EXPECT_GT(dealt[1], dealt[0] * 1.2f);
}

TEST_P(EveryWeapon, HurtsNothingWhilePaused) {
    Fire(4);
    ASSERT_TRUE(Hits());
    // Pause at every phase of its timers.
    for (int pause = 0; pause < 20; ++pause) {
        Time::SetScale(0);
        const float before = target->TotalDamage();
        RunFrames(10);
        ASSERT_EQ(target->TotalDamage(), before);
        Time::SetScale(1);
        RunFrames(1);
    }
}

TEST_P(EveryWeapon, DealsAboutItsDisplayScoreInASecond) {
    constexpr float seconds = 24;
    Fire(0);
    ASSERT_TRUE(Hits());
    RunSeconds(2);
    target->Forget();
    RunSeconds(seconds);

    const float perSecond = target->TotalDamage() / seconds;
    const int score = DataBalanceEquipment::GetPowerScore(DataSaveEquipments::GetEquipmentData(id));
    fmt::print("{} deals {:.0f} a second for a score of {}\n", id, perSecond, score);
    EXPECT_NEAR(perSecond / score, 1, 1.f / 3);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryWeapon, testing::ValuesIn(weapons));

}  // namespace
