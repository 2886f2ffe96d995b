/*
 * Runs the game frame by frame for the driver and times it. Each step raises the per-frame signal,
 * then runs one frame whose times go into a single shared record. The stats command takes that
 * record and leaves a fresh one, so each answer covers the frames since the one before.
 */
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

#include "app/startup.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace {

struct Stats {
    std::vector<double> logicMs;
    std::vector<double> drawMs;
    std::vector<double> frameMs;        // logic and drawing, of the frames that were drawn
    std::vector<double> logicThreadMs;  // the processor time of the logic, unlike `logicMs`
    int drawCalls = 0;
    float viewsPainted = 0;
    /// Of every thread, drawing's included: what the rest of the machine disturbs least.
    std::clock_t processorAtStart = std::clock();
} stats;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// The processor time of this thread, which waiting for the rest of the machine does not count.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

drive::Json Percentiles(std::vector<double> times) {
    std::ranges::sort(times);
    // Takes the rank rounded down: of 5 sorted times p50 is index 2, p99 is index 3 (0.99 * 4 =
    // 3.96) and only the maximum is index 4. Without the check for empty, size() - 1 would wrap
    // round.
    const auto at = [&](double share) {
        return times.empty() ? 0 : times[static_cast<size_t>(share * (times.size() - 1))];
    };
    return {{"p50", at(0.5)},
            {"p99", at(0.99)},
            {"max", at(1)},
            {"sum", std::accumulate(times.begin(), times.end(), 0.0)}};
}

// Leaves out the node itself: two children, one with a child of its own, give 2 + 1 = 3.
int CountNodes(const Node& parent) {
    int count = parent.ChildCount();
    for (const auto& child : parent.Children()) count += CountNodes(*child);
    return count;
}

double ResidentMegabytes() {
    double total = 0;
    double residentPages = 0;
    // The file counts in pages. The total comes first and is read only to get to the resident
    // pages.
    std::ifstream("/proc/self/statm") >> total >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void TimedFrame() {
    double drawMs = 0;
    double drawThreadMs = 0;
    // Handed to the frame and run inside its timing, so it keeps its own times for subtracting
    // below.
    const auto draw = [&] {
        if (!drive::Drawing()) return;
        const double threadStart = ThreadMs();
        stats.drawMs.push_back(drawMs = Milliseconds(drive::Drawing()));
        drawThreadMs = ThreadMs() - threadStart;
        stats.drawCalls = std::max(stats.drawCalls, Renderer::DrawCalls());
        stats.viewsPainted = std::max(stats.viewsPainted, Renderer::ViewsPainted());
    };
    const double threadStart = ThreadMs();
    const double totalMs = Milliseconds([&] { Game::RunFrame(draw); });
    stats.logicThreadMs.push_back(ThreadMs() - threadStart - drawThreadMs);
    // A frame of 10 ms with 4 ms of drawing counts 6 ms of logic. With drawing off, drawMs stays 0
    // and the whole frame is logic.
    stats.logicMs.push_back(totalMs - drawMs);
    if (drive::Drawing()) stats.frameMs.push_back(totalMs);
}

}  // namespace

void drive::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Listeners run before the frame and outside its timing.
        EachFrame()();
        TimedFrame();
    }
}

Signal<>& drive::EachFrame() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto& signal = *new Signal<>;
    return signal;
}

std::function<void()>& drive::Drawing() {
    static std::function<void()> draw;
    return draw;
}

DRIVER_COMMAND(step) { drive::Step(command.Int(0)); }

DRIVER_COMMAND(stats) {
    // The fresh record reads the processor clock as it is made, so the difference of the two
    // starts is the time spent in between.
    const Stats taken = std::exchange(stats, {});
    const double processorMs =
        1000.0 * static_cast<double>(stats.processorAtStart - taken.processorAtStart) /
        CLOCKS_PER_SEC;
    command.answer.update({{"frames", taken.logicMs.size()},
                           {"logicMs", Percentiles(taken.logicMs)},
                           {"logicThreadMs", Percentiles(taken.logicThreadMs)},
                           {"drawMs", Percentiles(taken.drawMs)},
                           {"frameMs", Percentiles(taken.frameMs)},
                           {"processorMs", processorMs},
                           {"drawCalls", taken.drawCalls},
                           {"viewsPainted", taken.viewsPainted},
                           {"objects", CountNodes(Scenes::Top())},
                           {"rssMb", ResidentMegabytes()}});
}

DRIVER_COMMAND(background) { Game::SetPaused(command.Switch(0)); }

DRIVER_STATE(quit) { state["quitRequested"] = Engine::IsQuitRequested(); }
