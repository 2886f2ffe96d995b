#include "app/effects/material_effects.h"
#include "app/effects/vibrate_camera.h"
#include "app/pool/pooling_manager.h"
#include "engine/render/effects/stroke.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

class EffectsTest : public SceneTest {
protected:
    static Ref<Node> MakeCamera() {
        const Ref<Node> camera = Build("at: [1, 2]\nVibrateCamera:");
        RunFrames();
        return camera;
    }
};

TEST_F(EffectsTest, AShakeGivesWayOnlyToALongerOneAndEndsAtRest) {
    const Ref<Node> camera = MakeCamera();
    const auto isShaken = [&] { return camera->Position() != Vec2{1, 2}; };
    Time::SetScale(0);
    VibrateCamera::ActionVibrateStatic(150);
    RunFrames(50);
    VibrateCamera::ActionVibrateStatic(20, 50);
    RunFrames(30);
    EXPECT_GT(Distance(camera->Position(), {1, 2}), 0);
    EXPECT_LT(Distance(camera->Position(), {1, 2}), 0.05f);
    VibrateCamera::ActionVibrateStatic(150, 0.2f);
    RunFrames(140);
    EXPECT_TRUE(isShaken());
    RunFrames(12);
    EXPECT_FALSE(isShaken());
}

TEST_F(EffectsTest, AShakeCutOffWithItsSceneDoesNotBlockTheNext) {
    const Ref<Node> first = MakeCamera();
    VibrateCamera::ActionVibrateStatic(150);
    first->DestroyNow();
    VibrateCamera::ActionVibrateStatic();

    const Ref<Node> second = MakeCamera();
    EXPECT_EQ(second->Position(), (Vec2{1, 2}));
    VibrateCamera::ActionVibrateStatic(20);
    RunFrames();
    EXPECT_NE(second->Position(), (Vec2{1, 2}));
    RunFrames(25);
    EXPECT_EQ(second->Position(), (Vec2{1, 2}));
}

TEST_F(EffectsTest, AShineStartsOverWithASingleSweep) {
    const Ref<Node> card = Build("Sprite: fx/glow\nEffectGlow:");
    RunFrames(10);
    card->Get<EffectGlow>()->SetEnabled(false);
    card->Get<EffectGlow>()->SetEnabled(true);
    RunFrames(5);
    EXPECT_NEAR(card->Get<Sprite>()->material.shine, 0.2f, 1e-4);
    RunFrames(30);
    EXPECT_EQ(card->Get<Sprite>()->material.shine, 1);
}

TEST_F(EffectsTest, APooledObjectComesBackWithoutItsOldTrail) {
    const Ref<Node> shot = Build("Trail:");
    RunFrames(2);
    EXPECT_FALSE(shot->Get<Trail>()->IsEmpty());
    shot->SetActive(false);
    shot->SetActive(true);
    EXPECT_TRUE(shot->Get<Trail>()->IsEmpty());
}

TEST_F(EffectsTest, EveryCommonEffectPlaysAndReturnsToThePool) {
    Build("PoolingManager:");
    for (const int id : {90000, 90003, 90005, 90101, 90102, 90103, 90104, 91001, 91002, 91003}) {
        for (int use = 0; use < 2; ++use) {
            const Ref<Node> effect = PoolingManager::Show(id, {});
            RunFrames(5);
            EXPECT_TRUE(effect->IsActive()) << id;
            EXPECT_TRUE(RunUntil([&] { return !effect->IsActive(); }, 3)) << id;
        }
    }
}
