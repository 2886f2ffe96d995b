/*
 * Runs particle systems for set times and checks how many particles are alive, when a system
 * counts as finished, and what it hits. Each system is built from a line of fields, and its state
 * is read after the frames have run.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/physics/collider.h"
#include "support/scene_test.h"

class ParticleTest : public SceneTest {
protected:
    static Ref<ParticleSystem> Make(const std::string& fields) {
        return Build("ParticleSystem: {" + fields + "}")->Get<ParticleSystem>();
    }
};

TEST_F(ParticleTest, ABurstFinishesAndStartsAgainWhenShown) {
    // The burst comes at 0.5 s, cut from 9 to 7 by maxParticles, and is gone by 1.5 s, before the
    // last check at 1.6 s.
    const auto system = Make("burst: 9, delay: 0.5, lifetime: 1, maxParticles: 7");
    RunSeconds(0.4f);
    EXPECT_EQ(system->Count(), 0);
    EXPECT_FALSE(system->IsFinished());
    RunSeconds(0.2f);
    EXPECT_EQ(system->Count(), 7);
    RunSeconds(1);
    EXPECT_TRUE(system->IsFinished());
    system->node->SetActive(false);
    system->node->SetActive(true);
    EXPECT_FALSE(system->IsFinished());
}

TEST_F(ParticleTest, ABurstOfNothingFinishesToo) {
    const auto system = Make("burst: 0, lifetime: 1");
    RunFrames(2);
    EXPECT_TRUE(system->IsFinished());
}

TEST_F(ParticleTest, RatesCountTimeAndDistanceAndLeaveTheGamesNumbersAlone) {
    // A copy of the game's generator: if the particles drew from the original, the two would
    // differ at the end.
    RandomSource untouched = gameRandom;
    const auto system = Make("rate: 20, rateOverDistance: 10, lifetime: [5, 9]");
    RunSeconds(1);
    system->node->Move({3, 0});
    RunFrames();
    // One second at 20 a second and 3 units at 10 a unit make 20 + 30 = 50. The shortest lifetime,
    // 5 s, outlasts the test, so none has died.
    EXPECT_EQ(system->Count(), 50);
    system->Stop();
    RunSeconds(1);
    EXPECT_EQ(system->Count(), 50);
    EXPECT_EQ(gameRandom.Value(), untouched.Value());
}

TEST_F(ParticleTest, EachParticleReportsItsHitOnceHoweverFastItFlies) {
    const auto wall = Build("at: [-5, 0]\nlayer: Enemy\nBoxCollider: {size: [0.2, 4]}");
    // At speed 130 a particle crosses the 0.2 thick wall in about 1.5 ms, so its whole path over a
    // frame has to be tested, not just where it ends up.
    for (const std::string flight : {"speed: 6", "speed: 6, pierce: true", "speed: 130"}) {
        const auto system =
            Make("burst: 3, spread: 0, lifetime: 2, collidesWith: Enemy, " + flight);
        system->node->SetAngle(90);
        int hits = 0;
        system->onCollision.Add(nullptr, [&](Collider& other, Vec2 point) {
            ++hits;
            EXPECT_EQ(other.node, wall);
            EXPECT_NEAR(point.x, -5, 0.11f);
        });
        RunSeconds(1.5f);
        EXPECT_EQ(hits, 3) << flight;
        // The lifetime of 2 s is longer than the run, so particles that are gone were ended by
        // their hit.
        EXPECT_EQ(system->Count(), system->pierce ? 3 : 0);
        system->node->DestroyNow();
    }
}
