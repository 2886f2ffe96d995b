/*
 * Drives the visual effects frame by frame on small scenes built from text: camera shakes, shines,
 * trails, companions that copy or adjust a neighbour, flying coins and pooled effects. Several are
 * reached through static calls that act on whatever instance the scene holds, so the tests also
 * call them before it exists and after it is destroyed. Shakes are counted in frames and go on
 * while the time scale is zero.
 */
#include "app/effects/constraint_transform.h"
#include "app/effects/material_effects.h"
#include "app/effects/renderer_companions.h"
#include "app/effects/sub_efx_gcoin_exp.h"
#include "app/effects/vibrate_camera.h"
#include "app/pool/pooling_manager.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/stroke.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "support/scene_test.h"
#include "ui/frame/bonus_effect.h"

class EffectsTest : public SceneTest {
protected:
    static Ref<Node> MakeCamera() {
        const Ref<Node> camera = Build("at: [1, 2]\nVibrateCamera:");
        // A frame is run so that the camera has settled at its resting place of (1, 2) before a
        // test asks for a shake.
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
    // Shorter than the 100 frames the first shake has left, so it is ignored. 30 frames later the
    // camera still moves, and by less than 0.05, which shows that neither the length nor the
    // strength of 50 was taken.
    VibrateCamera::ActionVibrateStatic(20, 50);
    RunFrames(30);
    EXPECT_GT(Distance(camera->Position(), {1, 2}), 0);
    EXPECT_LT(Distance(camera->Position(), {1, 2}), 0.05f);
    // Longer than the 70 frames left, so it takes over and counts from here: still shaking after
    // 140 frames, at rest after 152.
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
    // Asked for while no camera exists. It must not be kept for the next one, which is found at
    // rest after its first frame.
    VibrateCamera::ActionVibrateStatic();

    const Ref<Node> second = MakeCamera();
    EXPECT_EQ(second->Position(), (Vec2{1, 2}));
    VibrateCamera::ActionVibrateStatic(20);
    RunFrames();
    EXPECT_NE(second->Position(), (Vec2{1, 2}));
    RunFrames(25);
    // 26 frames have passed since a shake of 20 began, so the camera is back exactly where it was
    // and not merely close.
    EXPECT_EQ(second->Position(), (Vec2{1, 2}));
}

TEST_F(EffectsTest, AStoppedShakeLeavesTheCameraAtRest) {
    VibrateCamera::StopVibrateStatic();  // nothing to act on yet
    EXPECT_FALSE(VibrateCamera::IsVibrating());
    const Ref<Node> camera = MakeCamera();
    VibrateCamera::ActionVibrateStatic(150, 0.5f);
    RunFrames(3);
    EXPECT_TRUE(VibrateCamera::IsVibrating());
    EXPECT_NE(camera->Position(), (Vec2{1, 2}));
    VibrateCamera::StopVibrateStatic();
    EXPECT_FALSE(VibrateCamera::IsVibrating());
    // Checked before another frame runs: stopping puts the camera back at once, and the frames
    // that follow must not move it again.
    EXPECT_EQ(camera->Position(), (Vec2{1, 2}));
    RunFrames(3);
    EXPECT_EQ(camera->Position(), (Vec2{1, 2}));
    VibrateCamera::ActionVibrateStatic(20);
    EXPECT_TRUE(VibrateCamera::IsVibrating()) << "a stopped shake blocks no request";
}

TEST_F(EffectsTest, AShineStartsOverWithASingleSweep) {
    const Ref<Node> card = Build("Sprite: fx/glow\nEffectGlow:");
    RunFrames(10);
    card->Get<EffectGlow>()->SetEnabled(false);
    card->Get<EffectGlow>()->SetEnabled(true);
    RunFrames(5);
    // 5 frames into the new sweep the shine is at 0.2. Had the old sweep gone on, it would be 15
    // frames in and further along.
    EXPECT_NEAR(card->Get<Sprite>()->material.shine, 0.2f, 1e-4);
    RunFrames(30);
    // The sweep stays at its end and does not begin again.
    EXPECT_EQ(card->Get<Sprite>()->material.shine, 1);
}

TEST_F(EffectsTest, APooledObjectComesBackWithoutItsOldTrail) {
    const Ref<Node> shot = Build("Trail:");
    RunFrames(2);
    EXPECT_FALSE(shot->Get<Trail>()->IsEmpty());
    // Switching a node off and on is what reuse looks like to its components; the old points would
    // otherwise draw a streak from the last place to the new one.
    shot->SetActive(false);
    shot->SetActive(true);
    EXPECT_TRUE(shot->Get<Trail>()->IsEmpty());
}

TEST_F(EffectsTest, CompanionsKeepTheirNodeInStep) {
    const Ref<Node> scene = Build(R"(children:
  Leader: {at: [3, 4], angle: 30, scale: 2, children: {Arm: {at: [1, 0], scale: 1.5}}}
  Local: {ConstraintTransform: {target: Leader/Arm}}
  World: {ConstraintTransform: {target: Leader/Arm, scaleMode: HierarchyScale}}
  Beam: {Line: {points: [[0, 0], [5, 5], [9, 9]]}, LineRendererSize: {target: [2, 1]}}
  Bright: {Sprite: fx/glow, SetBloomValue: 0.4}
  Sparks: {ParticleSystem: {sprite: fx/star, rate: 30}, ParticleSystemUnscaled: true}
  Streak: {Trail:, TrailReset:})");
    const Ref<Node> arm = scene->Find("Leader/Arm");
    RunFrames(2);
    for (const char* name : {"Local", "World"}) {
        const Ref<Node> copy = scene->Find(name);
        // The arm sits 1 along a leader scaled by 2 and turned by 30 degrees, so both copies land
        // 2 away from (3, 4) in that direction, at about (4.73, 5).
        EXPECT_NEAR_POINT(copy->Position(), {arm->Position().x, arm->Position().y});
        EXPECT_FLOAT_EQ(copy->Angle(), 30);
    }
    EXPECT_EQ(scene->Find("Local")->LocalScale(), (Vec2{1.5f, 1.5f}));
    // Local takes the arm's own scale of 1.5, while World multiplies by the leader's 2 as well and
    // gets 3.
    EXPECT_EQ(scene->Find("World")->LocalScale(), (Vec2{3, 3}));
    // The first point becomes the target and the line is cut to two points, so the third is gone.
    EXPECT_EQ(scene->Find("Beam")->Get<Line>()->points, (std::vector<Vec2>{{2, 1}, {5, 5}}));
    EXPECT_FLOAT_EQ(scene->Find("Bright")->Get<Sprite>()->material.flash, 0.4f);

    const Ref<ParticleSystem> sparks = scene->Find("Sparks")->Get<ParticleSystem>();
    Time::SetScale(0);
    const int before = sparks->Count();
    RunFrames(20);
    EXPECT_GT(sparks->Count(), before) << "they go on while the game stands still";

    const Ref<Node> streak = scene->Find("Streak");
    Time::SetScale(1);
    streak->Move({1, 0});
    RunFrames(2);
    // Without this check the last one would pass even if the trail had never drawn anything.
    ASSERT_FALSE(streak->Get<Trail>()->IsEmpty());
    streak->Get<TrailReset>()->SetEnabled(false);
    EXPECT_TRUE(streak->Get<Trail>()->IsEmpty());
}

TEST_F(EffectsTest, CoinsFlyToTheirCounterAndAreUsedAgain) {
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Ruby, Vec2{});  // nothing to act on yet
    const Ref<Node> menu = Build(R"(BonusEffect: {countSeed: 6}
Sub_EfxGcoinExp: {sprGold: fx/dot, sprRuby: fx/star, traPosGold: Gold, traPosRuby: Ruby}
children: {Gold: {at: [0, 9]}, Ruby: {at: [4, 9]}, Chest: {at: [-3, -2]}})");
    int arrived = 0;
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Ruby, Vec2{});
    // Time for the ruby flight to end, so that all its seeds lie idle at the ruby counter before
    // the gold flight takes some of them.
    RunSeconds(4);
    BE::BonusEffect::ShowStatic(
        menu->Find("Chest"), menu->Find("Gold"), SpriteFrame::Find("fx/dot"), [&] { ++arrived; }, 2,
        4);
    RunFrames(2);
    for (const auto& seed : menu->Find("All Seed")->Children()) {
        // Only four of the six seeds fly this time; the idle ones keep what the flight before left
        // on them.
        if (!seed->IsActive()) continue;
        EXPECT_EQ(seed->LocalScale(), (Vec2{2, 2}));
        EXPECT_LT(seed->Get<Sprite>()->color.a, 1) << "it fades in";
    }
    RunSeconds(4);
    EXPECT_EQ(arrived, 4);
    const auto& seeds = menu->Find("All Seed")->Children();
    // Still six after two flights: seeds are used again and not added.
    EXPECT_EQ(seeds.size(), 6u);
    for (const auto& seed : seeds) {
        EXPECT_FALSE(seed->IsActive());
        EXPECT_EQ(seed->GetLayer(), Layer::Named("UI"));
    }
    EXPECT_LT(Distance(seeds.back()->Position(), {4, 9}), 0.31f) << "only four went to the gold";

    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gold, Vec2{});
    RunFrames(3);
    // Switched off three frames into a flight, so seeds are on their way. They must be put away
    // one by one, not just hidden with their parent, or they would hang in the air when it is
    // shown again.
    Sub_EfxGcoinExp::SetActiveFx(false);
    EXPECT_FALSE(menu->Find("All Seed")->IsActive());
    for (const auto& seed : seeds) EXPECT_FALSE(seed->IsActive()) << "none is left mid-flight";
    menu->Destroy();
    RunFrames();
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gold, Vec2{});  // nor once it is gone
    Sub_EfxGcoinExp::SetActiveFx(true);
}

TEST_F(EffectsTest, EveryCommonEffectPlaysAndReturnsToThePool) {
    Build("PoolingManager:");
    for (const int id : {90000, 90003, 90005, 90101, 90102, 90103, 90104, 91001, 91002, 91003}) {
        // The second round shows that an effect which has gone back can be shown again. Each must
        // still be active after 5 frames and switch itself off soon after.
        for (int use = 0; use < 2; ++use) {
            const Ref<Node> effect = PoolingManager::Show(id, {});
            RunFrames(5);
            EXPECT_TRUE(effect->IsActive()) << id;
            EXPECT_TRUE(RunUntil([&] { return !effect->IsActive(); }, 3)) << id;
        }
    }
}
