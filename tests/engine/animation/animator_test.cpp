/*
 * Tests the animator and the skeleton on small scenes built from text. A test writes its clips
 * inline, lets game time pass by frames or seconds, and then checks the pose, the log or a diary
 * of the calls that events and exits made. The diary shows order as well as absence: a word that
 * should not have fired would stand in the compared text.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "support/scene_test.h"

using testing::HasSubstr;

namespace {

// Sits beside the animator and writes down what clips call. The names given in `Describe` are the
// ones that clip events and `exit` use.
struct ClipDiary : Component {
    void Describe(Fields& fields) override {
        fields("Note", &ClipDiary::Note)("End", &ClipDiary::End);
    }
    void Note(const std::string& word) { text += word + " "; }
    void End() { Note("end"); }

    std::string text;
};

}  // namespace

REGISTER_COMPONENT(ClipDiary);

class AnimatorTest : public SceneTest {
protected:
    // Wraps `clips` in a figure whose rest pose is far from neutral: turned and mirrored arms, a
    // core scaled by 2 and a laser that is off. Values taken as absolute would therefore show. The
    // clip listed first plays without a trigger.
    void Make(const std::string& clips) {
        root = Build("ClipDiary:\nAnimator: {exit: End, clips: {" + clips + R"(}}
children:
  ArmL: {at: [-1, 0], angle: 10, children: {Fist: }}
  ArmR: {at: [1, 0], scale: [-1, 1], children: {Fist: }}
  Core: {scale: 2, Sprite: {sprite: fx/glow}}
  Laser: {active: false})");
        animator = root->Get<Animator>();
    }
    // Empties the diary, so the next check sees only what came later.
    std::string TakeDiary() { return std::exchange(root->Get<ClipDiary>()->text, {}); }
    Ref<Node> Part(std::string_view path) { return root->Find(path); }

    Ref<Node> root;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TracksAreRelativeToRestAndMirrored) {
    Make(R"(Go: {ease: Linear, Arm~.x: {1: -2}, Arm~.angle: {1: 40}, Arm~/Fist.x: 1,
        Core.scale: {1: [2, 3, InQuad]}, Core.alpha: {0.25: 0, 0.75: rest},
        Core.sprite: {0.5: fx/ring}, Laser.active: {0.5: true}})");
    // Half a second, the middle of the tracks that end at 1.
    RunFrames(30);
    // The left arm rests at -1 and has gone half of -2. The right one is mirrored, from 1 to 2,
    // and its angle turns back by 20, to 340.
    EXPECT_NEAR_POINT(Part("ArmL")->LocalPosition(), {-2, 0});
    EXPECT_NEAR_POINT(Part("ArmR")->LocalPosition(), {2, 0});
    EXPECT_NEAR(Part("ArmL")->LocalAngle(), 30, 1e-3);
    EXPECT_NEAR(Part("ArmR")->LocalAngle(), 340, 1e-3);
    EXPECT_EQ(Part("ArmR/Fist")->LocalPosition().x, 1) << "its parent already mirrors it";
    // Scale multiplies the rest value. Halfway, InQuad has covered a quarter: 2 * 1.25 and 2 *
    // 1.5.
    EXPECT_NEAR_POINT(Part("Core")->LocalScale(), {2.5f, 3});
    // Halfway between the keys at 0.25 and 0.75, so between 0 and the rest value of 1.
    EXPECT_NEAR(Part("Core")->Get<Sprite>()->color.a, 0.5f, 1e-3);
    EXPECT_EQ(Part("Core")->Get<Sprite>()->sprite->Name(), "ring");
    EXPECT_TRUE(Part("Laser")->IsActive());
}

TEST_F(AnimatorTest, WhatAClipDoesNotNameBlendsBackAndIsThenLeftAlone) {
    Make("Fire: {Core.y: 3, Laser.active: true}, Idle: {loop: true}");
    RunFrames(5);
    animator->SetTrigger("Idle");
    RunFrames(2);
    // A switch cannot blend and falls back at once, while the height is still on its way from 3 to
    // 0.
    EXPECT_FALSE(Part("Laser")->IsActive());
    EXPECT_THAT(Part("Core")->LocalPosition().y, testing::AllOf(testing::Gt(1), testing::Lt(3)));
    RunFrames(10);
    EXPECT_EQ(Part("Core")->LocalPosition().y, 0);
    // Once the blend is over the animator must let go of the node; if it still wrote the rest
    // pose, this 7 would be lost.
    Part("Core")->SetLocalPosition({0, 7});
    RunFrames(2);
    EXPECT_EQ(Part("Core")->LocalPosition().y, 7);
}

TEST_F(AnimatorTest, AKeptPoseLastsUntilTheNodeIsHidden) {
    Make(
        "Idle: {loop: true, Core.y: 1}, Grow: {keep: true, Core.y: {1: 5}, Laser.active: {1: "
        "true}}");
    animator->SetTrigger("Grow");
    RunFrames(3);
    // Grow is left after three frames, long before its key at 1, yet its end still counts: 5 kept
    // and 1 from Idle make 6.
    animator->SetTrigger("Idle");
    RunSeconds(1);
    EXPECT_EQ(Part("Core")->LocalPosition().y, 6);
    EXPECT_TRUE(Part("Laser")->IsActive());
    // Hiding drops the kept pose, so only Idle's 1 is left.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Part("Core")->LocalPosition().y, 1);
    EXPECT_FALSE(Part("Laser")->IsActive());
}

TEST_F(AnimatorTest, AnInterruptedStateFiresNeitherEventsNorExit) {
    Make(R"(Idle: {loop: true, length: 0.1},
        Hit: {events: {0.1: Note(a), 0.5: [SetTrigger(Die), Note(late)]}},
        Die: {final: true, events: {0.2: Note(dead)}})");
    RunSeconds(1);
    animator->SetTrigger("Hit");
    RunSeconds(0.3f);
    // Restarts Hit at 0.3, before its key at 0.5, so that key is reached only by the second run.
    animator->SetTrigger("Hit");
    RunSeconds(0.6f);
    // Die has begun at 0.5 of the second run and is final, so this trigger does nothing. `late` is
    // missing because its state was left earlier in the same list, and the one `end` is Die's.
    animator->SetTrigger("Hit");
    RunSeconds(2);
    EXPECT_EQ(TakeDiary(), "a a dead end ");
}

TEST_F(AnimatorTest, ALongFrameDropsNoEvent) {
    Make(
        "Go: {loop: 3, events: {0: Note(a), 0.1: Note(b)}, next: Idle}, Idle: {loop: true, "
        "Laser.active: true}");
    // One frame now covers about a second of the clip, more than its three rounds of 0.1 together.
    animator->speed = 60;
    RunFrames();
    EXPECT_EQ(TakeDiary(), "a b a b a b end ");
    RunFrames();
    EXPECT_TRUE(Part("Laser")->IsActive()) << "the next state has begun";
}

TEST_F(AnimatorTest, TriggersLatchUntilTheyCanAct) {
    // Each state shows the core in a picture of its own.
    Make(R"(Shut: {loop: true, Core.sprite: {0: fx/dot}}, Open: {length: 0.5, on: {Tap: Shut},
        Core.sprite: {0: fx/ring}}, Polite: {wait: true, length: 1, Core.sprite: {0: fx/disc}},
        Rude: {length: 0.1, Core.sprite: {0: fx/flash}})");
    // Each call also runs a frame, so a trigger set just before has had its chance to act.
    const auto shown = [&] {
        RunFrames();
        return Part("Core")->Get<Sprite>()->sprite->Name();
    };
    root->SetActive(false);
    // Set while the node is hidden, and kept until it is shown.
    animator->SetTrigger("Open");
    root->SetActive(true);
    // Polite waits for Open to end at 0.5, so the ring is seen first and the disc after 0.6
    // seconds.
    animator->SetTrigger("Polite");
    EXPECT_EQ(shown(), "ring");
    RunSeconds(0.6f);
    EXPECT_EQ(shown(), "disc");

    // Polite now waits for its own end, and Rude cuts in. Had the waiting trigger survived, the
    // disc would be back once Rude's 0.1 seconds were over.
    animator->SetTrigger("Polite");
    animator->SetTrigger("Rude");
    RunSeconds(0.5f);
    EXPECT_EQ(shown(), "flash") << "an interruption leaves no stale trigger";

    animator->SetTrigger("Open");
    // Only Open knows Tap, so the dot proves that both triggers acted, in the order they were set.
    animator->SetTrigger("Tap");
    EXPECT_EQ(shown(), "dot");
    animator->SetTrigger("Tip");
    EXPECT_THAT(TakeLog(), HasSubstr("no trigger 'Tip'"));
}

TEST_F(AnimatorTest, OnlyARealTimePlayerRunsWhileTheGameStandsStill) {
    Make("Go: {events: {0.1: [Note(a), Hide, Note(hidden)]}}");
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(TakeDiary(), "");
    animator->clock.realTime = true;
    RunSeconds(1);
    // After Hide neither the rest of the list nor the exit is called.
    EXPECT_EQ(TakeDiary(), "a ");
}

TEST_F(AnimatorTest, ACloneMadeInMotionKeepsTheRestPoseAndItsOwnParts) {
    Make("Go: {Core.y: {1: 4}, events: {1: Note(a)}}");
    RunSeconds(0.5f);
    const Ref<Node> copy = root->Clone();
    root->SetActive(false);
    RunSeconds(2);
    // A copy that took its height at the moment of cloning for its rest would end above 4. The
    // original's core back at 0 shows that the copy moves its own.
    EXPECT_EQ(copy->Find("Core")->LocalPosition().y, 4);
    EXPECT_EQ(copy->Get<ClipDiary>()->text, "a end ");
    EXPECT_EQ(Part("Core")->LocalPosition().y, 0);
}

TEST_F(AnimatorTest, AFaultyClipNamesItsFileAndLine) {
    const char* faults[] = {"Leg.x: 1",     ".wobble: 1",          ".x: {1: 2 OutBounds}",
                            "next: Absent", "events: {1: Absent}", ".x: {2: 0, 1: 0}",
                            "lop: true",    ".at: [1, 2, 3]",      ".active: false"};
    for (const std::string fault : faults) {
        // The clip is on the third line of this text, which is the line the log must name. The
        // fault also serves as the name of the resource.
        Resources::Define(fault, "Animator:\n  clips:\n    Go: {" + fault + "}");
        EXPECT_FALSE(Resources::Template(fault));
        EXPECT_THAT(TakeLog(), HasSubstr(".yaml:3:")) << fault;
    }
}

class SkeletonTest : public SceneTest {
protected:
    SkeletonTest() {
        Resources::Define("Clips", R"(asset: AnimationClips
Idle: {Lid.y: {0.5: 1, 1: 0}}
Open: {Lid.y: {0.5: 2}, events: {0.25: Emit(Fx)}})");
        Resources::Define("Box",
                          "Rig: {clips: Clips}\n"
                          "children: {Lid: {Sprite: {sprite: fx/glow, size: 1}}}");
        Resources::Define("Ball", "Rig: {clips: {Roll: {.angle: {2: 360}}}}");
        // Built inactive, so a test can play and queue before any time passes. In the diary events
        // end in "!" and completed animations do not.
        skeleton = Build("active: false\nSkeletonView: {data: '@Box'}")->Get<Skeleton>();
        skeleton->onEvent.Add(nullptr, [this](const std::string& name) { diary += name + "! "; });
        skeleton->onComplete.Add(nullptr, [this](const std::string& name) { diary += name + " "; });
    }

    Ref<Skeleton> skeleton;
    std::string diary;
};

TEST_F(SkeletonTest, PlaysQueuesAndReports) {
    skeleton->Play("Open");
    skeleton->Queue("Idle", true, 0.5f);
    skeleton->node->SetActive(true);
    RunSeconds(0.9f);
    // Open ended at 0.5 and holds the lid at 2, as Idle starts only 0.5 later. Bounds are in
    // hundredths: half the lid's size gives 50, and 2 + 0.5 gives 250.
    EXPECT_NEAR_POINT(skeleton->Bounds().max, {50, 250});
    RunSeconds(2.3f);
    // Idle runs from 1.0 and completes at 2 and 3, within the 3.2 seconds in all.
    EXPECT_EQ(diary, "Fx! Open Idle Idle ");
}

TEST_F(SkeletonTest, ItsFigureCanBeSwappedFromItsOwnEvent) {
    skeleton->node->SetActive(true);
    // Added after the diary's own listener, so "Fx!" is noted before the figure is replaced.
    skeleton->onEvent.Add(nullptr, [this](const std::string&) {
        skeleton->SetData(Resources::Template("Ball"));
        skeleton->Play("Roll");
    });
    skeleton->Play("Open");
    RunSeconds(3);
    // Open is gone before its end and reports no completion. Roll starts at 0.25 and completes
    // once.
    EXPECT_EQ(diary, "Fx! Roll ");
    EXPECT_EQ(skeleton->Duration("Roll"), 2);
    EXPECT_FALSE(skeleton->HasAnimation("Open"));
    // The new figure has replaced the old one and not joined it.
    EXPECT_EQ(skeleton->node->ChildCount(), 1);
}
