/*
 * Checks when routines run, what they wait for and what ends them. An Actor counts its ticks, its
 * fixed steps and the times a routine ended, and the tests start its routines, run frames and
 * compare the counts. Run carries a routine to its first wait at once, so totals are one tick
 * higher than the waits that passed.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

namespace {

struct Actor : Component {
    Routine IECount(std::function<Wait()> wait) {
        // This lives in the coroutine's frame, so it counts the end however it comes: a stop, an
        // exception or a destroyed host. The loop below has no exit of its own.
        const Finally note([this] { ++ended; });
        for (;;) {
            ++ticks;
            if (onTick) onTick();
            co_await wait();
        }
    }
    // The awaited count is part of this routine and ends with it. IEDetached starts it with Run
    // instead, which makes it a routine of its own.
    Routine IEInline() { co_await IECount(NextFrame); }
    Routine IEDetached() { co_await Run(IECount(NextFrame)); }
    void Step() override { ++steps; }

    std::function<void()> onTick;
    int ticks = 0;
    int ended = 0;
    int steps = 0;
};

class Coroutines : public SceneTest {
protected:
    Ref<Actor> actor = Node::Create("Actor")->Add<Actor>();
};

TEST_F(Coroutines, WaitsRoundUpToWholeFramesOnTheirOwnClock) {
    struct Case {
        std::function<Wait()> wait;
        float scale;
        int ticksInASecond;
    };
    // Sixty frames make a second. A wait of 0.1 takes 6 frames and gives 10 ticks; at half speed
    // it takes 12 and gives 5. A wait of 0.005 still costs a whole frame, hence 60.
    const Case cases[] = {
        {[] { return Seconds(0); }, 1, 60},
        {[] { return Seconds(0.005f); }, 1, 60},
        {[] { return Seconds(0.1f); }, 1, 10},
        {[] { return Seconds(0.1f); }, 0.5f, 5},
        {[] { return Seconds(0.1f); }, 0, 0},
        {[] { return RealSeconds(0.1f); }, 0, 10},
        {[] { return Until([] { return true; }); }, 0, 60},
        {EndOfFrame, 0, 60},
        {NextStep, 1, 50},
        {NextStep, 2, 100},
        {NextStep, 0, 0},
    };
    for (const auto& [wait, scale, ticksInASecond] : cases) {
        Time::SetScale(scale);
        actor->ticks = actor->steps = 0;
        auto handle = actor->Run(actor->IECount(wait));
        EXPECT_EQ(actor->ticks, 1) << "it runs to its first wait at once";
        RunFrames(60);
        // The tick made by Run itself is taken off.
        EXPECT_EQ(actor->ticks - 1, ticksInASecond);
        EXPECT_EQ(actor->steps, RoundToInt(50 * scale));
        handle.Stop();
    }
}

TEST_F(Coroutines, HidingEndsItForGoodButNotADelayedCall) {
    auto handle = actor->Run(actor->IECount(NextFrame));
    std::string called;
    actor->CallAfter(0.5f, "Kept", [&] { called += "kept"; });
    actor->CallAfter(0.5f, "Dropped", [&] { called += "dropped"; });
    actor->CancelCalls("Dropped");
    actor->node->SetActive(false);
    EXPECT_EQ(actor->ended, 1);
    // A hidden host refuses a new routine. Its body does not even reach the first tick, which is
    // why ticks is still 1 at the end.
    EXPECT_FALSE(actor->Run(actor->IECount(NextFrame)).IsRunning());
    RunSeconds(0.5f);
    actor->node->SetActive(true);
    RunFrames(3);
    handle.Stop();
    EXPECT_EQ(actor->ticks, 1);
    EXPECT_EQ(called, "kept");
}

TEST_F(Coroutines, ItMayEndItselfInEveryWay) {
    RoutineHandle handle;
    // The cases share one actor, so the ending that destroys its node has to come last.
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { actor->StopRoutines(); },
        [&] { actor->node->SetActive(false), actor->node->SetActive(true); },
        [&] { throw std::runtime_error("boom"); },
        [&] { actor->node->DestroyNow(); },
    };
    for (const auto& ending : endings) {
        actor->ticks = actor->ended = 0;
        // The hook stays empty for the tick inside Run. The ending set afterwards acts on the
        // second tick, when handle already holds the routine it may stop.
        actor->onTick = {};
        handle = actor->Run(actor->IEInline());
        actor->onTick = ending;
        RunFrames(3);
        EXPECT_EQ(actor->ticks, 2);
        // IEInline awaits the count, so an ending has to unwind both routines, and the inner one
        // reports its end exactly once.
        EXPECT_EQ(actor->ended, 1);
    }
    EXPECT_EQ(TakeLog(), "Actor (Actor): boom\n");
}

TEST_F(Coroutines, ItBelongsToItsHostAndEndsWhenAnAncestorOfTheHostIsHidden) {
    const auto holder = Node::Create("Holder");
    const auto host = Node::Create("Host", holder)->Add<Actor>();
    const auto handle = host->Run(actor->IECount(NextFrame));
    // Neither hiding the guest nor stopping the guest's routines reaches this one, since it was
    // started on host.
    actor->node->SetActive(false);
    actor->StopRoutines();
    RunFrames(2);
    EXPECT_EQ(actor->ticks, 3) << "it counts on the guest's fields but runs on the host";

    holder->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(actor->ticks, 3);
    EXPECT_EQ(actor->ended, 1);
}

TEST_F(Coroutines, ANodeKeptAcrossScenesKeepsItsChildrenAndRoutines) {
    Resources::Define("Scenes/Empty", "{}");
    const auto child = Node::Create("Child", actor->node);
    const auto left = Node::Create("Left");
    // The node is kept together with its child and its running routine, while Left is given no
    // such mark and goes with the old scene.
    actor->node->KeepAcrossScenes();
    actor->Run(actor->IECount(NextFrame));
    Scenes::LoadNow("Empty");
    RunFrames(2);
    EXPECT_EQ(actor->ticks, 3);
    EXPECT_TRUE(child && !left);
}

TEST_F(Coroutines, AStartedChildOutlivesTheParentThatAwaitsIt) {
    // Stopping the outer routine leaves the one it started through Run. That one ticks at once and
    // then in both frames, giving 3.
    actor->Run(actor->IEDetached()).Stop();
    RunFrames(2);
    EXPECT_EQ(actor->ticks, 3);
}

}  // namespace
