#include "engine/core/work_ahead.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <latch>

#include <gtest/gtest.h>

#include "engine/core/background.h"
#include "support/threads.h"

namespace {

constexpr int usedWhenGone = 3;

// Namespace statics, which outlive every static of a function.
std::atomic<bool> isFreed = false;
std::atomic<bool> isUsedLaterAlive = false;

void Free() {
    isFreed = true;
    isFreed.notify_all();
}

/// What a job uses that comes to life after its `WorkAhead`, as the parser's library does during
/// the first parse, and so is destroyed before it. Going, it frees the job at the worst moment.
struct UsedLater {
    UsedLater() { isUsedLaterAlive = true; }
    ~UsedLater() {
        isUsedLaterAlive = false;
        Free();
    }
};

/// Held in progress until it is freed, then uses what came later.
struct HeldJob : AheadJob {
    std::latch started{1};

    void Do() override {
        started.count_down();
        isFreed.wait(false);
        if (!isUsedLaterAlive) _exit(usedWhenGone);
    }
};

struct PlainJob : AheadJob {
    std::thread::id doneOn;

    void Do() override { doneOn = std::this_thread::get_id(); }
    void Want() { Finish(); }
};

}  // namespace

TEST(WorkAhead, AJobInHandAtTheEndIsFinishedBeforeTheStaticsItUsesGo) {
    EXPECT_EXIT(
        {
            static WorkAhead ahead;
            const auto job = std::make_shared<HeldJob>();
            ahead.Ask(job);
            job->started.wait();
            static const UsedLater usedLater;
            // Stands for the end beginning while the job is still at work.
            Background::Enrol(Free);
            Background::End();
            std::exit(Threads() == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(WorkAhead, WorkAskedForAfterTheEndIsDoneByWhoeverWantsIt) {
    static WorkAhead ahead;
    const auto before = std::make_shared<PlainJob>();
    ahead.Ask(before);
    Background::End();
    const auto after = std::make_shared<PlainJob>();
    ahead.Ask(after);
    EXPECT_EQ(Threads(), 1);

    before->Want();
    after->Want();
    EXPECT_NE(before->doneOn, std::thread::id());
    EXPECT_EQ(after->doneOn, std::this_thread::get_id());
    EXPECT_EQ(Threads(), 1);
}

TEST(WorkAhead, OneThatComesToLifeAfterTheExitWasSetToEndTheThreadsGoesFirstAndSafely) {
    EXPECT_EXIT(
        {
            std::atexit(Background::End);
            static WorkAhead ahead;  // and so destroyed before that end runs
            const auto job = std::make_shared<PlainJob>();
            ahead.Ask(job);
            job->Want();
            std::exit(EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}
