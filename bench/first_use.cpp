// What the first use of a picture, a sound or a run of glyphs costs the frame that makes it, in
// the game as it is played: launched, through the title to the menu, each board opened, then
// stages flown, every change of scene going behind the cover as it does for the player. Frames are
// drawn at a small resolution, so that what a frame costs beyond its logic is mostly what it puts
// into the atlas. More than a few milliseconds on top of a fight's frame would be a hitch.

#include <chrono>
#include <ranges>

#include <benchmark/benchmark.h>

#include "app/pool/pooling_manager.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/startup.h"
#include "data/save/data_save_play.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "play/run/game_setup.h"
#include "play/run/waves/game_load_waves.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "ui/frame/board_ui_manager.h"

namespace {

/// Every script the game's languages use, and the digits and signs of the counters.
constexpr std::string_view samples[] = {"Upgrade the main gun 0123456789 +%,.",
                                        "Повысить уровень пушки",
                                        "メインガンを強化する",
                                        "升级主炮并装备无人机",
                                        "주포를 강화하세요",
                                        "ترقية المدفع الرئيسي",
                                        "เพิ่มระดับปืนหลัก",
                                        "Ana silahı yükselt ğüşıöç",
                                        "Nâng cấp súng chính ạảãếệ",
                                        "मुख्य बंदूक अपग्रेड करें"};

constexpr int pastTheLessons = 60;
constexpr float drawnShare = 0.125f;
constexpr int longestLoadFrames = 600;
/// Two boss stages, of the middle and of the end.
constexpr int stages[] = {49, 99};
constexpr int framesOfAStage = 150 * Time::framesPerSecond;
constexpr float strongerShots = 200;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// What a frame's logic and its drawing took, and what it copied into the atlas.
struct FrameCost {
    double logicMs = 0;
    double drawMs = 0;
    double placedMegapixels = 0;
};

FrameCost RunDrawnFrame() {
    FrameCost cost;
    const double whole = Milliseconds(
        [&] { Game::RunFrame([&] { cost.drawMs = Milliseconds([] { Renderer::Draw(); }); }); });
    cost.logicMs = whole - cost.drawMs;
    cost.placedMegapixels = static_cast<double>(Renderer::PlacedPixels()) / 1e6;
    return cost;
}

using Costs = std::vector<std::pair<double, std::string>>;

constexpr int namedCount = 4;

/// Names the dearest.
void Report(benchmark::State& state, Costs costs) {
    std::ranges::sort(costs, std::greater{});
    std::string dearest;
    for (const auto& [ms, name] : costs | std::views::take(namedCount)) {
        dearest += fmt::format("{}{} {:.1f} ms", dearest.empty() ? "" : ", ", name, ms);
    }
    state.SetLabel(dearest);
    std::ranges::reverse(costs);
    state.counters["count"] = static_cast<double>(costs.size());
    state.counters["p50_ms"] = costs[costs.size() / 2].first;
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100].first;
    state.counters["max_ms"] = costs.back().first;
}

/// Frames until the load under way has ended, each drawn; answers its wall clock and longest frame.
std::pair<double, double> FinishLoad() {
    double longest = 0;
    const double spent = Milliseconds([&] {
        for (int frame = 0; frame < longestLoadFrames; ++frame) {
            const FrameCost cost = RunDrawnFrame();
            longest = std::max(longest, cost.logicMs + cost.drawMs);
            if (frame > 0 && !ScenesManager::IsLoading()) break;
        }
    });
    return {spent, longest};
}

void ReportLoad(benchmark::State& state, std::pair<double, double> load) {
    state.counters["load_ms"] = load.first;
    state.counters["load_longest_frame_ms"] = load.second;
}

/// From the title to the menu, as a player past the lessons, once for the process. Answers the
/// load of the menu.
std::pair<double, double> Launch() {
    static const auto load = [] {
        Log::SetFilter(LogLevel::Error);
        Audio::OpenLoopback();
        Screen::SetResolutionScale(drawnShare);
        DataSavePlay::StageTarget.Set(pastTheLessons);
        Game::Start();
        while (!ScenesManager::IsLoading()) RunDrawnFrame();
        return FinishLoad();
    }();
    return load;
}

void FirstBoardOpen(benchmark::State& state) {
    ReportLoad(state, Launch());
    for (int frame = 0; frame < 2 * Time::framesPerSecond; ++frame) RunDrawnFrame();
    Costs costs;
    double mostPlaced = 0;
    for (auto _ : state) {
        for (const std::string& path : Resources::List("UI/Boards")) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (!BoardUIManager::OpenBoard(name)) continue;
            const FrameCost first = RunDrawnFrame();
            const FrameCost again = RunDrawnFrame();
            costs.emplace_back(first.drawMs - again.drawMs,
                               fmt::format("{} ({:.2f} Mpx)", name, first.placedMegapixels));
            mostPlaced = std::max(mostPlaced, first.placedMegapixels);
            BoardUIManager::CloseAll();
            RunDrawnFrame();
        }
    }
    state.counters["most_placed_mpx"] = mostPlaced;
    Report(state, std::move(costs));
}

/// Keeps the ship alive and its shots strong, so that the stage goes through to its boss.
void Sustain() {
    for (const auto& ship : Scenes::FindAll<PlayerController>()) {
        ship->addDmgMainGunBySupply = ship->addDmgCannonBySupply = strongerShots;
        ship->addDmgDroneBySupply = strongerShots;
        ship->playerHealth->SetCurrentHealth(ship->playerHealth->startHp);
    }
}

/// The stage loaded as the game does, behind the cover with its pre-warm, or else at once with
/// nothing placed ahead, as it was before.
void FirstUsesInAStage(benchmark::State& state) {
    const int stage = stages[state.range(0)];
    const bool prewarmed = state.range(1) != 0;
    Launch();
    Costs costs;
    double longest = 0;
    double placed = 0;
    double mostPlaced = 0;
    for (auto _ : state) {
        GameSetup::SetNewGameCampaign(stage, 0, 0);
        if (prewarmed) {
            ScenesManager::LoadScene(Scene::Play);
            ReportLoad(state, FinishLoad());
        } else {
            Scenes::LoadNow("Play");
        }
        std::vector<FrameCost> frames;
        for (int frame = 0; frame < framesOfAStage; ++frame) {
            Sustain();
            frames.push_back(RunDrawnFrame());
            longest = std::max(longest, frames.back().logicMs + frames.back().drawMs);
            const auto waves = Scenes::Find<GameLoadWaves>();
            if (waves && waves->IsCleared()) break;
        }
        std::vector<double> draws;
        draws.reserve(frames.size());
        for (const FrameCost& frame : frames) draws.push_back(frame.drawMs);
        std::ranges::sort(draws);
        const double usual = draws[draws.size() / 2];
        // A load at once draws its first two frames where a cover would still hide them.
        for (size_t frame = prewarmed ? 0 : 2; frame < frames.size(); ++frame) {
            const FrameCost& cost = frames[frame];
            if (cost.placedMegapixels == 0) continue;
            costs.emplace_back(cost.drawMs - usual,
                               fmt::format("frame {} ({:.2f} Mpx)", frame, cost.placedMegapixels));
            placed += cost.placedMegapixels;
            mostPlaced = std::max(mostPlaced, cost.placedMegapixels);
        }
        state.counters["frames"] = static_cast<double>(frames.size());
    }
    state.counters["stage"] = stage;
    state.counters["longest_frame_ms"] = longest;
    state.counters["placed_mpx"] = placed;
    state.counters["most_placed_mpx"] = mostPlaced;
    if (!costs.empty()) Report(state, std::move(costs));
}

void FirstGlyphs(benchmark::State& state) {
    Launch();
    Costs costs;
    for (auto _ : state) {
        for (const int size : {40, 64}) {
            for (const std::string_view text : samples) {
                const std::string path = fmt::format("Bench/Glyphs{}{}", size, costs.size());
                Resources::Define(
                    path,
                    fmt::format("{{Box: {{}}, Label: {{text: \"{}\", size: {}}}}}", text, size));
                const Ref<Node> shown = Resources::Template(path)->Clone();
                const FrameCost first = RunDrawnFrame();
                const FrameCost again = RunDrawnFrame();
                costs.emplace_back(first.drawMs - again.drawMs, std::string(text));
                shown->DestroyNow();
            }
        }
    }
    Report(state, std::move(costs));
}

void FirstSoundPlay(benchmark::State& state) {
    Launch();
    Costs costs;
    for (auto _ : state) {
        for (const AudioClip* clip : AudioClip::All()) {
            AudioSource source;
            source.SetClip(clip);
            const auto play = [&] {
                source.Play();
                Audio::Update(Time::realDelta);
            };
            const double first = Milliseconds(play);
            costs.emplace_back(first - Milliseconds(play), clip->Name());
        }
    }
    Report(state, std::move(costs));
}

BENCHMARK(FirstBoardOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstUsesInAStage)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstGlyphs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSoundPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
