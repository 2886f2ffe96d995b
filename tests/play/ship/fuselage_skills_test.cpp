/*
 * Casts the fuselages' skills from a flying ship and checks damage, shields, cleared bullets,
 * pooled objects, charges and cooldowns. One parametrised test runs a table of six skills through
 * the same scene, and the plain tests cover what depends on rank, rebuilding or game mode. Many
 * casts go through the real button, so its blocking is tested as well. Results are read after
 * simulated time, so the waits are chosen around the moments when effects begin or end.
 */
#include "play/ship/ship_test.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "play/projectiles/bullet.h"
#include "play/ship/fuselages/player_fuselage_skill.h"

namespace {

class FuselageSkills : public ShipTest {
protected:
    // Looked up anew on each call, so no reference is kept across a rebuild of the ship.
    static Ref<Button> SkillButton() {
        return Scenes::Top().FindAllEndingIn("SkillSlot/Skill").at(0)->Get<Button>();
    }

    // An empty string means that the count is hidden, as it is during the cooldown.
    static std::string Charges() {
        const Ref<Node> text = SkillButton()->node->Find("Count/Text");
        return text->IsShown() ? text->Get<Label>()->Text() : "";
    }
};

// The table fills this by position, so the order of the fields matters. The row {1, 0, 0, 3,
// false, 93005} is fuselage 1: no damage, a shield of three seconds, bullets left alone, object
// 93005 taken from the pool.
struct Skill {
    int fuselage;
    /// One hit on an enemy with a million health, and on a boss with ten.
    float enemyHit, bossHit;
    // Seconds of protective shield; 0 means that the skill gives none.
    float shield;
    bool clearsBullets;
    /// What the skill takes from the pool.
    int poolId;
};

class EachSkill : public FuselageSkills, public testing::WithParamInterface<Skill> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fuselages, EachSkill,
                         testing::Values(Skill{0, 22000, 20000, 0, true, 91012},
                                         Skill{1, 0, 0, 3, false, 93005},
                                         Skill{2, 36000, 15000, 5, true, 91013},
                                         Skill{3, 248888, 58000, 6.5f, false, 80043},
                                         Skill{4, 16800, 11000, 0, true, 0},
                                         Skill{5, 419994, 147000, 6.8f, true, 93001}),
                         [](const auto& skill) { return std::to_string(skill.index); });

TEST_P(EachSkill, HitsForItsAmountRestsDuringAPauseAndCleansUp) {
    const Skill skill = GetParam();
    Fly(skill.fuselage);
    // These references point at the targets' own lists, so hits recorded later show up in them.
    const auto& onEnemy = Target({-2, -3.5f}, "Enemy", enemyId, 1e6f, 0.7f)->hits;
    const auto& onBoss = Target({2, -3.5f}, "Enemy", bossId, 1e7f, 0.7f)->hits;
    const Ref<Node> bullet = HangingBullet({0, -2.5f});

    SkillButton()->Click();
    // Taken before the pause. Game time stands still at scale 0, so a three-second shield must
    // still end three game seconds after the click, despite the fifteen seconds run in between.
    const float shieldEnd = Time::Now() + skill.shield;
    RunSeconds(0.66f);  // the missile has burst, and the first ring is still there
    Time::SetScale(0);
    RunFrames();
    const size_t hitsBefore = onEnemy.size() + onBoss.size();
    const int shownBefore = CountShown(skill.poolId);
    RunSeconds(15);
    EXPECT_EQ(onEnemy.size() + onBoss.size(), hitsBefore);
    EXPECT_EQ(CountShown(skill.poolId), shownBefore);
    // A pool id of 0 marks a skill that takes nothing, so nothing may be shown for it.
    EXPECT_EQ(shownBefore > 0, skill.poolId != 0);

    Time::SetScale(1);
    RunUntil([&] { return !ship->playerShield->IsHasProtectiveShield(); });
    if (skill.shield > 0) EXPECT_NEAR(Time::Now(), shieldEnd, 0.05f);
    RunSeconds(8);

    // A damaging skill must hit both targets. For a row without damage, at least one list has to
    // stay empty.
    EXPECT_EQ(onEnemy.empty() || onBoss.empty(), skill.enemyHit == 0);
    for (const float hit : onEnemy) ASSERT_NEAR(hit, skill.enemyHit, 1);
    for (const float hit : onBoss) ASSERT_NEAR(hit, skill.bossHit, 1);
    EXPECT_EQ(!bullet->IsShown(), skill.clearsBullets);
    // The test's own bullet goes back by hand, because some skills leave it hanging. Whatever is
    // still out of the pool after that was left by the skill.
    RevokeEnemyBullet(*bullet);
    EXPECT_EQ(IdsOutOfPool(), std::vector<int>{});
    // The super power-up of fuselage 1 must still be on after the whole wait.
    EXPECT_EQ(ship->playerAttack->IsSuperPowerUp(), skill.fuselage == 1);
}

TEST_F(FuselageSkills, TheMissileStunsFromTheThirdStarOn) {
    for (const int rank : {1, 2}) {
        Fly(0, rank);
        const Ref<DummyTarget> enemy = Target({0, 3});
        SkillButton()->Click();
        RunSeconds(1.5f);
        // Ranks count from 0, so rank 2 is the third star.
        EXPECT_EQ(enemy->stun, rank == 2 ? 2 : 0);
    }
}

TEST_F(FuselageSkills, TheHealerRepairsHalfAtOnceAndHalfOverItsShield) {
    Fly(2);
    health->SetCurrentHealth(health->startHp * 0.1f);
    SkillButton()->Click();
    // From a tenth of full health, 0.3 is added at once and another 0.3 by the end of the
    // five-second shield: 0.1, 0.4, 0.7.
    EXPECT_NEAR(health->Share(), 0.4f, 1e-3f);
    RunSeconds(5.2f);
    EXPECT_NEAR(health->Share(), 0.7f, 1e-3f);
}

TEST_F(FuselageSkills, TheArmouredShipsShieldBurstsOnceAfterARebuildAndComesBackInTime) {
    Fly(3, 2);
    ship->Init(true);
    RunFrames(2);
    // Three plates and not six: those of the replaced fuselage must be gone.
    EXPECT_EQ(Scenes::FindAll<ShieldPlate>().size(), 3u);

    Hit(100);
    EXPECT_EQ(CountShown(91004), 1);
    RunSeconds(1);
    EXPECT_TRUE(ship->playerShield->IsHasShieldOneHit());  // the new fuselage's own
    Hit(100);
    RunSeconds(48.5f);
    // The first hit lies 49.5 seconds back here and 50.5 seconds back at the next check, which
    // brackets the shield's return.
    EXPECT_FALSE(ship->playerShield->IsHasShieldOneHit());
    RunSeconds(1);
    EXPECT_TRUE(ship->playerShield->IsHasShieldOneHit());
}

TEST_F(FuselageSkills, ARankedShipCastsTwiceBeforeItsCooldown) {
    Fly(0, 2);
    EXPECT_EQ(Charges(), "2");
    SkillButton()->Click();
    EXPECT_FALSE(SkillButton()->interactable);
    RunSeconds(0.7f);
    EXPECT_EQ(Charges(), "1");

    SkillButton()->Click();
    RunSeconds(44.9f);
    // Asking for an active button must not cut the cooldown short.
    ship->playerFuselageSkill->SetActiveButton(true);
    EXPECT_FALSE(SkillButton()->interactable);
    EXPECT_EQ(Charges(), "");
    RunSeconds(0.2f);
    // Now 45.1 seconds after the second cast, against 44.9 at the check before; both charges
    // return together.
    EXPECT_TRUE(SkillButton()->interactable);
    EXPECT_EQ(Charges(), "2");
}

TEST_F(FuselageSkills, ANewFuselageEndsTheCooldown) {
    Fly(0, 2);
    // Called directly, because the button stops being interactable right after a cast.
    ship->playerFuselageSkill->OnActiveByUI();
    ship->playerFuselageSkill->OnActiveByUI();
    RunSeconds(1);
    ship->Init(true);
    EXPECT_EQ(Charges(), "2");
    // Charges alone do not make the button usable: it can be switched off with both left.
    ship->playerFuselageSkill->SetActiveButton(false);
    EXPECT_FALSE(SkillButton()->interactable);
}

TEST_F(FuselageSkills, ATrialCastsTheFirstSkillByItself) {
    GameSetup::SetNewGameTrial(5, {5, {1000, noItem, noItem}, {1005, noItem, noItem}});
    Fly();
    // Object 93001 is what the table lists for fuselage 5, so its appearance without a click shows
    // that the skill was cast.
    EXPECT_EQ(CountShown(93001), 0);
    RunSeconds(1.6f);
    EXPECT_EQ(CountShown(93001), 1);
}
