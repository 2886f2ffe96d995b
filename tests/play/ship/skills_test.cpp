/*
 * Plays the talents and the overdrive in the real Play scene and checks their damage, charges,
 * timing and cleaning up, together with two enemy weapons that seek the ship. StartRun saves the
 * chosen skill, loads the scene and silences the ship's guns, so that the hits a target records
 * come from the skill alone. Tests then press the HUD button, call the play manager or post
 * events, and read the results from targets, pooled objects and the button's label. The helpers
 * reach the run through global instances, so they work only after StartRun.
 */
#include "app/pool/pooling_manager.h"
#include "app/util/int_and_float.h"
#include "data/balance/run/data_balance_enemies.h"
#include "data/save/data_save_overdrive.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_talent.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "play/projectiles/bullet.h"
#include "play/run/data_collect.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/hud/run_hud.h"
#include "play/run/opening_gates.h"
#include "play/run/run_events.h"
#include "play/run/run_ship.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_shield.h"
#include "support/dummy_target.h"

namespace {

// The talents count from 0 because their values are saved as talent ids. Overdrive is no talent,
// and its -1 keeps StartRun from storing a number for it.
enum Skill { Overdrive = -1, Rockets, Bomb, Stun, Shield, Cloak };

/// A run without waves, in which the ship holds its fire.
class Skills : public TargetTest {
protected:
    static void StartRun(Skill talent) {
        DataSavePlay::StageTarget.Set(8);
        DataSaveTalent::CurrentTalentID.Set(talent);
        // Must be saved before the scene loads. A stored number of 1 does not mean a single use:
        // the bomb's button starts at 3 charges with it.
        if (talent >= 0) DataSaveTalent::TalentNumber.Set(talent, 1);
        Scenes::LoadNow("Play");
        InstructionGate::IsThroughInstruction = false;
        RunSeconds(1.5f);
        Events::Post(EventID::GameStartedEvent);
        Play().StopPlayerAttack();
        RunSeconds(3);
    }

    static GamePlayManager& Play() { return *GamePlayManager::Instance(); }
    // All talents share one button, so for them this is the button of whichever talent the run was
    // started with.
    static HudButton& ButtonOf(Skill skill) {
        return skill == Overdrive ? Play().hud->overdrive : Play().hud->talent;
    }
    static void Press(Skill skill) { ButtonOf(skill).button->Click(); }
    static std::string Charges(Skill skill) { return ButtonOf(skill).count->Text(); }
    static Vec2 FromShip(Vec2 offset) { return GameManager::Player()->Position() + offset; }

    // Asks the physics instead of a flag: the ship can be touched if something on the Player layer
    // lies within 1 of its position.
    static bool IsTouchable() {
        return !Physics::OverlapCircle(FromShip({}), 1, Layer::Named("Player")).empty();
    }

    static void Collect(int gold) {
        DataCollect::Gold += gold;
        // The event carries no amount, so the gold has to be added first for listeners to find the
        // new total.
        Events::Post(EventID::AddCoin);
    }
};

TEST_F(Skills, EachHitsForItsAmountRestsInAPauseAndLeavesNothingBehind) {
    // The hits are an inclusive range. For the overdrive three beams over 300 steps make 900, and
    // 897 allows for one step less; two beams coming back add up to 600 more, which gives 1500. A
    // poolId of 0 skips the check for a pooled object.
    const struct {
        Skill skill;
        int targetId;
        float damage;
        std::pair<int, int> hits;
        /// What it takes from the pool at once.
        int poolId;
        float stun = 0;
    } cases[] = {
        {Rockets, enemyId, 2'000'000, {10, 10}, 80005},
        {Rockets, bossId, 64'000, {10, 10}, 80005},
        {Bomb, bossId, 1'080'000, {1, 1}, 94003},
        {Stun, enemyId, 0, {0, 0}, 94001, 6.8f},
        {Shield, bossId, 4500, {199, 201}, 94008},
        {Cloak, enemyId, 0, {0, 0}, 94004},
        // Three beams for 300 steps, two of which may come back from a wall.
        {Overdrive, enemyId, 680'000, {897, 1500}, 0},
        {Overdrive, bossId, 3900, {897, 1500}, 0},
    };
    for (const auto& [skill, targetId, damage, hits, poolId, stun] : cases) {
        SCOPED_TRACE(fmt::format("skill {} on {}", static_cast<int>(skill), targetId));
        StartRun(skill);
        // So large that all of a fan meets it, yet clear of the ship.
        const auto target = Target(FromShip({0, 9}), "Enemy", targetId, 10'000'000, 8.2f);
        Press(skill);
        RunFrames(3);
        if (poolId != 0) EXPECT_FALSE(Shown(poolId).empty());

        // With time standing still the skill may neither hit nor run out. The scale has to return
        // to 1 before the 9 s below, or the skill would never reach its end.
        Time::SetScale(0);
        const size_t hitsBeforePause = target->hits.size();
        RunSeconds(2);
        EXPECT_EQ(target->hits.size(), hitsBeforePause);
        Time::SetScale(1);

        // Long enough for each skill to finish, which the checks on the pool, the shield and the
        // ship's touchability rely on.
        RunSeconds(9);
        EXPECT_GE(std::ssize(target->hits), hits.first);
        EXPECT_LE(std::ssize(target->hits), hits.second);
        for (const float hit : target->hits) ASSERT_NEAR(hit, damage, 0.5f);
        EXPECT_EQ(target->stun, stun);
        EXPECT_EQ(IdsOutOfPool(), std::vector<int>{});
        EXPECT_TRUE(IsTouchable());
        EXPECT_FALSE(Scenes::Find<PlayerShield>()->IsHasProtectiveShield());
    }
}

TEST_F(Skills, TheRocketsDriftToAHaltThenSwingRoundToATargetFarOffTheirFan) {
    StartRun(Rockets);
    // Over 50 degrees from straight ahead, where no rocket of the fan heads.
    const auto target = Target(FromShip({4, 3}), "Enemy", enemyId, 10'000'000);
    Press(Rockets);
    RunSeconds(0.6f);
    const auto rockets = Shown(80005);
    EXPECT_EQ(rockets.size(), 10u);
    // The target is 5 away, but well to the side. Staying within 5.5 of the ship after 0.6 s shows
    // that the rockets have halted and not flown off along their fan.
    for (const auto& rocket : rockets) EXPECT_LT(Distance(rocket->Position(), FromShip({})), 5.5f);

    RunSeconds(5);
    // All ten arrive, each with its full damage, so none is lost while turning.
    EXPECT_EQ(target->hits, std::vector<float>(10, 2'000'000));
}

TEST_F(Skills, TheOverdriveSpendsBonusChargesFirstAndThreeSavedOnesAtMost) {
    DataSaveOverdrive::OverdriveNumber.Set(5);
    StartRun(Overdrive);
    // Set directly, so the event is needed to make the button show it. Of the 5 saved charges the
    // label offers only 3, with the bonus one beside them.
    DataCollect::Overdrive = 1;
    Events::Post(EventID::OnActiveOverdriveButton);
    EXPECT_EQ(Charges(Overdrive), "3+<color=yellow>1</color>");

    // The first beam uses the bonus and leaves 5 saved, the next three bring that to 4, 3 and 2,
    // and the fifth finds nothing left to spend. The last 2 stay saved for another run.
    for (const int saved : {5, 4, 3, 2, 2}) {
        Play().OnUseLaserBeam();
        // A second call while the beam is on must cost nothing. The 6.1 s below let the beam end
        // before the next round.
        Play().OnUseLaserBeam();
        EXPECT_EQ(DataSaveOverdrive::OverdriveNumber(), saved);
        RunSeconds(6.1f);
    }
    EXPECT_EQ(Charges(Overdrive), "0");
    EXPECT_FALSE(ButtonOf(Overdrive).button->interactable);
}

TEST_F(Skills, ASecondFingerSpendsAChargeAndGoldBringsItBack) {
    StartRun(Bomb);
    const auto hold = [](int fingers) { Events::Post(EventID::OnHold, IntAndFloat{fingers}); };
    hold(1);
    EXPECT_EQ(Charges(Bomb), "3");
    // The second press comes 0.11 s after the first and is ignored, while the third, at 0.22 s,
    // counts again.
    for (const char* left : {"2", "2", "1"}) {
        hold(2);
        EXPECT_EQ(Charges(Bomb), left);
        RunSeconds(0.11f);
    }

    // The running totals are 49, 60, 99 and 599. The first charge returns between 49 and 60, none
    // follows up to 99, and the 500 at the end cannot lift the count above 3.
    for (const auto& [gold, charges] : {std::pair{49, "1"}, {11, "2"}, {39, "2"}, {500, "3"}}) {
        Collect(gold);
        EXPECT_EQ(Charges(Bomb), charges);
    }
}

TEST_F(Skills, TheShipIsUntouchableWhileAnyLiveZoneHoldsIt) {
    StartRun(Cloak);
    const Ref<Node> ship = GameManager::Player();
    // Keeps the ship where the test puts it.
    Play().SetLockMovement(true);
    Press(Cloak);
    // The zone stays where it was opened, so leaving it makes the ship touchable although the zone
    // is still live.
    ship->SetPosition({0, 3});
    RunSeconds(2);
    EXPECT_TRUE(IsTouchable());

    Press(Cloak);
    // The second zone opened around y = 3 while the first still covers the starting place. Passing
    // from one to the other must leave the ship hidden in both.
    for (const float y : {3.f, -5.f}) {
        ship->SetPosition({0, y});
        RunSeconds(0.2f);
        EXPECT_FALSE(IsTouchable()) << y;
    }
    // By now the first zone has ended and only the second is left, but the ship stands at -5,
    // outside it.
    RunSeconds(7);
    ASSERT_EQ(Shown(94004).size(), 1u);
    EXPECT_TRUE(IsTouchable());
}

TEST_F(Skills, AZoneHidesARevivedShipAndNeverExposesAVictoriousOne) {
    StartRun(Cloak);
    Events::Post(EventID::OnReborn);
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find<PlayerController>()->IsReborning(); }));
    RunSeconds(4);
    // Waits out the protection that follows a revive. Otherwise the check below would pass without
    // the zone doing anything.
    ASSERT_TRUE(IsTouchable());
    Press(Cloak);
    RunFrames(2);
    EXPECT_FALSE(IsTouchable());

    // Victory makes the ship untouchable for good. The zone runs out within these 9 s and must not
    // undo that.
    Play().Ship()->SetVictory();
    RunSeconds(9);
    EXPECT_FALSE(IsTouchable());
}

TEST_F(Skills, AMineNearTheShipExplodesAfterASecondAndHurts) {
    StartRun(Overdrive);
    // Stands on the Player layer and records the blast in place of the ship. The mines lie at 2.9
    // and 3.1 from the ship, on either side of the distance that sets them off.
    const auto bystander = Target(FromShip({2, 2.9f}), "Player");
    const Ref<Node> far = PoolingManager::Show(81072, FromShip({0, 3.1f}));
    const Ref<Node> near = PoolingManager::Show(81072, FromShip({0, 2.9f}));
    RunSeconds(0.9f);
    EXPECT_TRUE(near->IsShown());
    RunSeconds(2);
    EXPECT_TRUE(far->IsShown() && !near->IsShown());
    // Between 4 and 6 hits are allowed, as the blast strikes repeatedly while it lasts.
    EXPECT_NEAR(bystander->hits.size(), 5, 1);
    EXPECT_EQ(bystander->hits.at(0), DataBalanceEnemyDamage::GetEnemyDamage(120));
    EXPECT_TRUE(RunUntil([] { return Shown(92002).empty(); }));
}

TEST_F(Skills, ASwordFindsTheShipFromWhereverItPoints) {
    StartRun(Overdrive);
    bool hasHit = false;
    FireBullet(81076, {4, 5},
               {.targetLayer = Layer::Named("Player"),
                .speed = 4,
                .lifetime = 5,
                .onCollision = [&](const Ref<Node>&, Vec2) { hasHit = true; }});
    // At speed 4 the sword can fly 16 units in these 4 s, so it has to turn towards the ship early
    // to reach it.
    EXPECT_TRUE(RunUntil([&] { return hasHit; }, 4));
}

}  // namespace
