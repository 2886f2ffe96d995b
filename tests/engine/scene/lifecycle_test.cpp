/*
 * Checks the life of nodes and components: the order of their hooks, when destruction takes
 * effect, and what survives a scene load. Probe components record their hooks as text such as
 * "Kid.wake", and Take returns the record and clears it, so each comparison covers what happened
 * since the one before. The tests also cover failures inside a hook, reparenting and signals whose
 * listeners belong to nodes.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/probe.h"
#include "support/scene_test.h"

using Lifecycle = SceneTest;

TEST_F(Lifecycle, ActivationWakesThenEnablesAndDestructionWaitsForTheFramesEnd) {
    // The inactive holder keeps the tree below it asleep, so building it records no hook at all.
    const auto holder = Build("active: false");
    const auto root = Build("{Probe: {}, children: {Kid: {Probe: {}}}}", holder);
    EXPECT_EQ(Probe::Take(), "");
    holder->SetActive(true);
    // The whole tree wakes before any part is enabled, so an enable hook can count on its
    // relatives being awake.
    EXPECT_EQ(Probe::Take(), "Root.wake Kid.wake Root.enable Kid.enable");

    root->Destroy();
    // Destroy is only a request here. The node still gets its start and update in the coming
    // frame, and the reference turns false after that.
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_EQ(Probe::Take(),
              "Root.start Kid.start Root.update Kid.update Root.disable Kid.disable Root.destroy "
              "Kid.destroy");
    EXPECT_FALSE(root);
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(Lifecycle, AComponentAddedToAShownNodeWakesAtOnceAndToAHiddenOneWhenShown) {
    const auto shown = Node::Create("Shown");
    shown->Add<Probe>();
    EXPECT_EQ(Probe::Take(), "Shown.wake Shown.enable");

    const auto hidden = Node::Create("Hidden", shown);
    hidden->SetActive(false);
    hidden->Add<Probe>();
    EXPECT_EQ(Probe::Take(), "");
    hidden->SetActive(true);
    EXPECT_EQ(Probe::Take(), "Hidden.wake Hidden.enable");
}

TEST_F(Lifecycle, AHookMayHideOrDestroyItsOwnNode) {
    // Both ways of ending are tried from each of five hooks, ten cases in all. The child has a
    // Probe too, so the tree is still being walked when its root goes away.
    for (const bool destroys : {false, true}) {
        for (const std::string hook : {"wake", "enable", "start", "update", "disable"}) {
            const auto root = Build("{active: false, Probe: {}, children: {Kid: {Probe: {}}}}");
            root->Get<Probe>()->onHook = [&](const std::string& what) {
                if (what != hook) return;
                if (destroys) {
                    root->DestroyNow();
                } else {
                    root->SetActive(false);
                }
            };
            root->SetActive(true);
            RunFrames();
            // For the "disable" cases this is the call that fires the hook. In the others the root
            // is already hidden or destroyed.
            root->SetActive(false);
            EXPECT_EQ(static_cast<bool>(root), !destroys) << hook;
            // Clears what the ending itself recorded, so the next frame shows whether a hook still
            // comes late.
            Probe::Take();
            RunFrames();
            EXPECT_EQ(Probe::Take(), "") << hook;
        }
    }
}

TEST_F(Lifecycle, ADestroyedObjectStaysReadableUntilTheSceneEnds) {
    Resources::Define("Scenes/Empty", "{}");
    const auto gun = Build("{at: [1, 2], Probe: {}}")->Get<Probe>();
    gun->damage = 7;
    // The hook holds a reference to its own Probe, so the object is part of a cycle when the scene
    // ends.
    gun->onHook = [cycle = gun](const std::string&) {};
    const std::unordered_map<Ref<Probe>, int> byGun{{gun, 1}};
    gun->node->DestroyNow();
    RunFrames(2);

    EXPECT_FALSE(gun);
    EXPECT_EQ(gun->damage, 7);
    EXPECT_EQ(gun->node->Position(), (Vec2{1, 2}));
    Scenes::LoadNow("Empty");
    // Loading the next scene is the boundary: reads through the dead reference worked before it,
    // and access now throws.
    EXPECT_THROW(gun->damage = 0, std::logic_error);
    // A reference used as a key must hash and compare the same after its object is gone, or the
    // map could not find it again.
    EXPECT_TRUE(byGun.contains(gun));
}

TEST_F(Lifecycle, AFailureIsLoggedWithItsPathAndTheFrameGoesOn) {
    const auto root = Build("children: {Bad: {Probe: {}}, Good: {Probe: {}}}");
    // This frame gets the start hooks out of the way, so the one measured below holds updates
    // alone.
    RunFrames();
    // Calling through an empty reference fails inside the hook. Good comes after Bad in the frame
    // and must still get its update.
    root->Child(0)->Get<Probe>()->onHook = [](const std::string&) { Ref<Node>()->Destroy(); };
    Probe::Take();
    RunFrames();
    EXPECT_EQ(Probe::Take(), "Bad.update Good.update");
    EXPECT_THAT(TakeLog(), testing::StartsWith("Root/Bad (Probe): "));
}

TEST_F(Lifecycle, ALoadHaltsAtItsGateAndSparesKeptNodes) {
    Resources::Define("Scenes/Next", "Probe: {}");
    const auto old = Build("children: {Kept: {}}");
    const auto kept = old->Child(0);
    kept->KeepAcrossScenes();
    const auto load = Scenes::BeginLoad("Next");
    // With the gate closed the load stops at readyProgress however many frames pass, and the old
    // scene stays alive.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::readyProgress);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_EQ(Probe::Take(), "Next.wake Next.enable Next.start Next.update");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlaceEvenUnderAMirror) {
    const auto arm = Build(
        "{at: [3, 1, 2], angle: 90, scale: [-2, 2], children: {Hand: {at: [1, 0], angle: 30}}}");
    // The hand's (1, 0) scales to (-2, 0), turns by 90 degrees to (0, -2) and lands at (3, -1).
    // The mirror reverses its angle, so 90 - 30 gives 60.
    EXPECT_NEAR_POINT(arm->Child(0)->Position(), {3, -1});
    EXPECT_NEAR(arm->Child(0)->Angle(), 60, 1e-3);

    const auto sword = Build("{at: [0.3, 0.7, 5], angle: -10}");
    sword->SetParent(arm);
    EXPECT_EQ(sword->Position(), (Vec2{0.3f, 0.7f}));
    // Angles read back from 0 up to 360, so -10 comes out as 350.
    EXPECT_NEAR(sword->Angle(), 350, 1e-3);
    EXPECT_EQ(sword->Z(), 5);
    arm->Move({1, 0});
    EXPECT_NEAR_POINT(sword->Position(), {1.3f, 0.7f});
}

TEST_F(Lifecycle, ListenersEndWithTheirOwnerAndMayBeRemovedWhileBeingTold) {
    const auto first = Node::Create("first");
    const auto second = Node::Create("second");
    const auto third = Node::Create("third");
    Signal<int> signal;
    std::string heard;
    signal.Add(first.Get(), [&](int) { signal.Remove(second.Get()), heard += '1'; });
    signal.Add(second.Get(), [&](int) { heard += '2'; });
    // Set replaces the listener this owner already has, so two rounds leave one '3' per signal.
    // Add would leave two.
    for (int enable = 0; enable < 2; ++enable) signal.Set(third.Get(), [&](int) { heard += '3'; });
    signal(0);
    third->DestroyNow();
    signal(0);
    // The first signal gives "13", because the second listener is removed before its turn. The
    // next gives "1", since third is destroyed by then.
    EXPECT_EQ(heard, "131");
}
