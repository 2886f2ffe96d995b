/*
 * Places bosses from their templates in a field with a pool and checks the frame their fights
 * share: rounds, attacks, an end that is due, markers and talk. A test starts something by taking
 * a life or calling an attack by name, lets game time run, then counts what is in the field by id
 * or looks at the sounds heard. The fixture gathers those sounds from the audio observer, so a
 * test that reads them must clear them before the step it judges.
 */
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/label.h"
#include "play/bosses/frame/boss_animation_events.h"
#include "play/bosses/parts/boss_auto_check_bomb_zone.h"
#include "play/run/enemies/enemy_health.h"
#include "support/boss_test.h"

namespace {

class Bosses : public BossTest {
protected:
    Bosses() {
        // The observer holds `this`, so the destructor has to replace it before `heard` is gone.
        // It is set in the constructor's body, when both members already exist.
        Audio::Observe([this](const AudioClip& clip) { heard.emplace_back(clip.Name()); });
    }
    ~Bosses() override { Audio::Observe({}); }

    /// Runs frames until the condition holds, for at most that many seconds of game time.
    static bool Within(float seconds, const std::function<bool()>& condition) {
        // The end is fixed once on the game clock, and the frames run in the loop's step are what
        // bring the clock there.
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
            if (condition()) return true;
        }
        // One last look, for a condition that came true in the very frame that used up the time.
        return condition();
    }
    bool Heard(std::string_view clip) const { return std::ranges::count(heard, clip) > 0; }

    const Ref<Node> pool = Build("PoolingManager:");
    std::vector<std::string> heard;
};

TEST_F(Bosses, EachLostLifeLeadsToTheNextRoundOrTheDeath) {
    // Each change of round is known by its sound: the hives opening, or the shell torn off.
    enum Next { Hives, Wings, Death };
    // The second case swaps the two middle rounds. The last two show that without the third round
    // the number of lives decides: with two entries one round comes before the death, and in the
    // last case the first lost life is the death.
    const std::pair<std::string, std::vector<Next>> cases[] = {
        {"", {Hives, Wings, Death}},
        {"BossAlienYellow: {encounterVariant: 1}", {Wings, Hives, Death}},
        {"BossAlienYellow: {isHasRound3: false}\nEnemyHealth: {lives: [9, 9]}", {Hives, Death}},
        {"BossAlienYellow: {isHasRound3: false}", {Death}},
    };
    for (const auto& [changes, rounds] : cases) {
        const auto boss = Place("BossAlienYellow", changes);
        for (const Next next : rounds) {
            // Without this the sound of an earlier round would still count for the next one.
            heard.clear();
            boss->Get<Enemy::EnemyHealth>()->DestroyObject();
            const auto hasCome = [&] {
                if (next == Death) return !boss->IsActive();
                // The other round's sound must be absent too. If it comes first, this stays false
                // until the three seconds are out, because nothing clears `heard` meanwhile.
                return Heard(next == Hives ? "Sfx_Transform11" : "Sfx_Transform6") &&
                       !Heard(next == Hives ? "Sfx_Transform6" : "Sfx_Transform11");
            };
            EXPECT_TRUE(Within(3, hasCome)) << changes << " " << next;
        }
    }
}

TEST_F(Bosses, OneOnTrialBeginsItsEntranceAtOnce) {
    constexpr int warningId = 92005;
    const auto boss =
        Build("{extends: PoolingObjects/Enemies/Bosses/BossTurtle, BossTurtle: {isTest: true}}");
    PoolingManager::GetObject(boss)->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Shown(warningId).size(), 1);
}

TEST_F(Bosses, GunsOnOneHandleReplaceOneAnotherAndALostLifeStopsThem) {
    constexpr int handShot = 81007;
    constexpr int tridentShot = 81004;
    const auto boss = Place("BossAlienYellow");
    const auto events = boss->Get<BossAnimationEvents>();
    boss->Get<Animator>()->SetEnabled(false);
    boss->Find("Body")->SetLocalPosition({});

    // Both names drive guns on one handle, so the second start takes over from the first. The
    // third name belongs to no gun and must simply pass.
    events->OnStartAttack("HandGuns");
    events->OnStartAttack("HandLeftBottomGuns");
    events->OnStartAttack("NoSuchGun");
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(handShot).size(), 6);
    EXPECT_EQ(Shown(tridentShot).size(), 6);

    boss->Get<Enemy::EnemyHealth>()->DestroyObject();
    RunSeconds(0.3f);
    // The count is of shots in the field: the six from before are still flying and none has joined
    // them.
    EXPECT_EQ(Shown(tridentShot).size(), 6);
}

TEST_F(Bosses, AnAttackSkipsWhatItsTemplateLacks) {
    const struct {
        std::string boss, changes, attack;
        int id;
        size_t shots;
        /// For a gun that waits before its first shot.
        float seconds = 0;
    } cases[] = {
        {"BossNasus", "swordPaths: []", "SwordBullet", 92205, 0},
        {"BossNasus", "dataAutoGuns: [{id: 81003, barrels: [Gem]}]", "AutoGun", 81003, 0},
        {"BossFlower", "dataAutoGunFlash: {barrels: []}", "AutoGunFlash", 81005, 0},
        {"BossFlower", "dataAutoGunCircle: {barrels: [., ., .]}", "AutoGunCirle", 81111, 1},
        {"BossFirePhoenix", "dataAutoGunMix: [{}, {}, {id: 81005, damage: 1}]", "AutoGunMix3",
         81005, 0, 2.5f},
    };
    for (const auto& [name, changes, attack, id, shots, seconds] : cases) {
        Place(name, name + ": {" + changes + "}")
            ->Get<BossAnimationEvents>()
            ->OnStartAttack(attack);
        // With 0 the count is taken straight after the start. The mixed gun gets 2.5 seconds,
        // since before its first shot was due a count of zero would prove nothing.
        RunSeconds(seconds);
        EXPECT_EQ(Shown(id).size(), shots) << changes;
    }
}

TEST_F(Bosses, TheTankSkipsTheTubesThatARackLacks) {
    Place("BossTank", "BossTank: {allRocketBarrels: [Marks, Hatch]}");
    ASSERT_TRUE(RunUntil([&] { return !Shown(81041).empty(); }));
    // The wait above ends at the first rocket, so this gives the rest of the salvo time to leave.
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(81041).size(), 3);
}

TEST_F(Bosses, TheSiegeShipCannotBeHurtOnceItsEndIsDue) {
    constexpr int gatlingShot = 81002;
    const auto boss = Place("BossMap1");
    const auto health = boss->Get<Enemy::EnemyHealth>();
    ASSERT_TRUE(Within(10, [&] { return !Shown(gatlingShot).empty(); })) << "its entrance is over";
    // Its armour takes a share of every hit.
    const float throughArmor = 100 / (100 + health->armor);
    health->TakeDamage({health->startHp * 0.91f / throughArmor}, false);
    // This frame lets the ship act on having 9% of its health left. The next hit is worth a full
    // health bar, so surviving it shows that damage no longer counts.
    RunFrames();
    health->TakeDamage({health->startHp / throughArmor}, false);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_TRUE(Within(10, [&] { return boss->Find("Body/Command")->IsActive(); }))
        << "it comes together for its end";
}

TEST_F(Bosses, TheBombMarkerBlowsUpOnItsTargetUnlessItsBossOrTargetHasGone) {
    const auto ship = Target({2, -5}, "Player");
    const struct {
        bool bossLeaves, shipLeaves;
        std::vector<float> hits;
    } cases[] = {{false, false, {250}}, {true, false, {}}, {false, true, {}}};
    for (const auto& [bossLeaves, shipLeaves, hits] : cases) {
        ship->hits.clear();
        const auto point = Build("at: [0, 5]");
        const auto marker = PoolingManager::Show(92102, {});
        // The point stands in for the boss: switching it off below is the boss leaving.
        marker->Get<BossAutoCheckBombZone>()->SetTarget(point, ship->node, 250);
        // The leaving falls in the middle of the countdown, after 1 of the 2.5 seconds within
        // which the marker has to be gone.
        RunSeconds(1);
        point->SetActive(!bossLeaves);
        ship->node->SetActive(!shipLeaves);
        RunSeconds(1.5f);
        ship->node->SetActive(true);
        RunFrames();
        EXPECT_FALSE(marker->IsShown());
        EXPECT_EQ(ship->hits, hits) << bossLeaves << shipLeaves;
    }
}

TEST_F(Bosses, RunTextTypesWholeCharactersAndBreaksLines) {
    // The raw string keeps the backslashes, so the text holds a backslash and an n, which must
    // become a line break, and a lone backslash at its end, which must stay.
    const auto sign = Build(R"({Label: {}, RunText: {textTalk: ., keyText: 'é.\nb\'},
                                Animator: {clips: {Type: {events: {0: RunTextNow}}}}})");
    RunFrames();
    // The first letter takes two bytes in UTF-8 but has to count as one character.
    EXPECT_EQ(sign->Get<Label>()->visibleCharacters, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(sign->Get<Label>()->Text(), "é.\nb\\");
    EXPECT_EQ(sign->Get<Label>()->visibleCharacters, -1);
}

}  // namespace
