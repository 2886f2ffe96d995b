// What the first use of a picture, a sound or a run of glyphs costs the frame that makes it, in
// the game as it is played: launched, through the title to the menu, each board opened, then
// stages flown, every change of scene going behind the cover as it does for the player. Frames are
// drawn at a small share of the default window's resolution, so that what a frame costs beyond its
// logic is mostly what it puts into the atlas; the atlas keeps pictures at the detail of the window
// itself, so what is copied is what a player's 540x960 window copies. More than a few milliseconds
// on top of a fight's frame would be a hitch.

#include <chrono>
#include <ctime>
#include <ranges>

#include <benchmark/benchmark.h>

#include "app/language/language_manager.h"
#include "app/pool/pooling_manager.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/startup.h"
#include "data/save/data_save_play.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/text/draw_text.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "play/run/game_setup.h"
#include "play/run/waves/game_load_waves.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_ui_manager.h"

namespace {

using language::Language;

/// The languages whose scripts differ most, under the names the picker lists them by.
constexpr std::pair<Language, const char*> scriptsOfLanguages[] = {
    {Language::English, "English"},      {Language::Russian, "Русский"},
    {Language::Japanese, "日本語"},      {Language::ChineseSimplified, "简体中文"},
    {Language::Korean, "한국어"},        {Language::Thai, "ไทย"},
    {Language::Vietnamese, "Tiếng Việt"}};
/// A player's name in scripts that the language does not use, on the home board.
constexpr char typedName[] =
    "{Box: {size: [600, 80]}, Label: {text: \"김민준 ไทย\", size: 48, rich: false}}";
constexpr std::string_view otherTypedName = "서울의 별 เชียงใหม่";
/// The menu drawing ahead what its boards will show, and more.
constexpr int idleFrames = 600;
/// After a language change, the cover fading and what the new menu does at once.
constexpr int framesAfterTheCover = 120;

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
    int64_t glyphsDrawn = 0;  // by the drawing itself, not ahead
    /// Of the game's own thread, which a crowded machine disturbs less than the wall clock.
    double threadMs = 0;
};

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

FrameCost RunDrawnFrame() {
    FrameCost cost;
    const int64_t glyphsBefore = GlyphsDrawnOnShow();
    const double threadBefore = ThreadMilliseconds();
    const double whole = Milliseconds(
        [&] { Game::RunFrame([&] { cost.drawMs = Milliseconds([] { Renderer::Draw(); }); }); });
    cost.logicMs = whole - cost.drawMs;
    cost.placedMegapixels = static_cast<double>(Renderer::PlacedPixels()) / 1e6;
    cost.glyphsDrawn = GlyphsDrawnOnShow() - glyphsBefore;
    cost.threadMs = ThreadMilliseconds() - threadBefore;
    return cost;
}

using Costs = std::vector<std::pair<double, std::string>>;

constexpr int namedCount = 4;

/// Names the dearest, after `heading`.
void Report(benchmark::State& state, Costs costs, std::string_view heading = {}) {
    std::ranges::sort(costs, std::greater{});
    std::string dearest = heading.empty() ? "" : fmt::format("{}: ", heading);
    for (const auto& [ms, name] : costs | std::views::take(namedCount)) {
        dearest += fmt::format("{}{} {:.1f} ms",
                               dearest.ends_with(' ') || dearest.empty() ? "" : ", ", name, ms);
    }
    state.SetLabel(dearest);
    std::ranges::reverse(costs);
    state.counters["count"] = static_cast<double>(costs.size());
    state.counters["p50_ms"] = costs[costs.size() / 2].first;
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100].first;
    state.counters["max_ms"] = costs.back().first;
}

struct LoadCost {
    double ms = 0;
    double longestFrameMs = 0;
    int templatesRead = 0;
};

/// Frames until the load under way has ended, each drawn.
LoadCost FinishLoad() {
    double longest = 0;
    const int readBefore = Resources::TemplatesRead();
    const double spent = Milliseconds([&] {
        for (int frame = 0; frame < longestLoadFrames; ++frame) {
            const FrameCost cost = RunDrawnFrame();
            longest = std::max(longest, cost.logicMs + cost.drawMs);
            if (frame > 0 && !ScenesManager::IsLoading()) break;
        }
    });
    return {spent, longest, Resources::TemplatesRead() - readBefore};
}

void ReportLoad(benchmark::State& state, LoadCost load) {
    state.counters["load_ms"] = load.ms;
    state.counters["load_longest_frame_ms"] = load.longestFrameMs;
    state.counters["load_templates_read"] = load.templatesRead;
}

/// From the title to the menu, as a player past the lessons, once for the process. Answers the
/// load of the menu.
LoadCost Launch() {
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

/// Opens every board of the menu once, one after another, and tells of each its first frame and
/// what that frame's drawing took over the next one's.
void OpenEachBoardOnce(
    const std::function<void(const std::string&, const FrameCost&, double)>& tell) {
    for (const std::string& path : Resources::List("UI/Boards")) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (!BoardUIManager::OpenBoard(name)) continue;
        const FrameCost first = RunDrawnFrame();
        const FrameCost again = RunDrawnFrame();
        tell(name, first, first.drawMs - again.drawMs);
        BoardUIManager::CloseAll();
        RunDrawnFrame();
    }
}

void FirstBoardOpen(benchmark::State& state) {
    ReportLoad(state, Launch());
    for (int frame = 0; frame < 2 * Time::framesPerSecond; ++frame) RunDrawnFrame();
    Costs costs;
    double mostPlaced = 0;
    for (auto _ : state) {
        OpenEachBoardOnce([&](const std::string& name, const FrameCost& first, double overAgain) {
            costs.emplace_back(overAgain,
                               fmt::format("{} ({:.2f} Mpx)", name, first.placedMegapixels));
            mostPlaced = std::max(mostPlaced, first.placedMegapixels);
        });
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

/// Glyphs are drawn at the sizes a player sees, and what painting them costs counts.
struct DrawnAtFullSize {
    DrawnAtFullSize() { Screen::SetResolutionScale(1); }
    ~DrawnAtFullSize() { Screen::SetResolutionScale(drawnShare); }
};

void Tap(const Ref<Node>& board, std::string_view path) {
    board->FindAllEndingIn(path).at(0)->Get<Button>()->Click();
    RunDrawnFrame();
}

/// Through the picker on the settings board, as a player does, up to OK; then to the end of the
/// new menu's load: its wall clock and longest frame.
LoadCost ChangeLanguage(const char* ownName) {
    const Ref<Node> settings = BoardUIManager::OpenBoard(BoardNames::boardSettings)->node;
    RunDrawnFrame();
    Tap(settings, "Language");
    Tap(settings, ownName);
    Tap(settings, "Languages/Window/Body/Ok");
    while (!ScenesManager::IsLoading()) RunDrawnFrame();
    return FinishLoad();
}

/// A language chosen in the picker: from OK until the cover lifts, then what the frames after it
/// draw of glyphs themselves.
void FirstGlyphsAfterALanguageChange(benchmark::State& state) {
    const auto [language, ownName] = scriptsOfLanguages[state.range(0)];
    Launch();
    const DrawnAtFullSize fullSize;
    double longestAfter = 0;
    int64_t glyphsAfter = 0;
    int64_t mostGlyphsInAFrame = 0;
    for (auto _ : state) {
        ReportLoad(state, ChangeLanguage(ownName));
        for (int frame = 0; frame < framesAfterTheCover; ++frame) {
            const FrameCost cost = RunDrawnFrame();
            longestAfter = std::max(longestAfter, cost.logicMs + cost.drawMs);
            glyphsAfter += cost.glyphsDrawn;
            mostGlyphsInAFrame = std::max(mostGlyphsInAFrame, cost.glyphsDrawn);
        }
    }
    state.SetLabel(std::string(EnumName(language)));
    state.counters["after_longest_frame_ms"] = longestAfter;
    state.counters["after_glyphs"] = static_cast<double>(glyphsAfter);
    state.counters["after_most_glyphs_in_a_frame"] = static_cast<double>(mostGlyphsInAFrame);
}

/// Each board's first opening in a language, once the menu has waited on the player a while:
/// the glyphs its first frame drew itself, and what that frame took over the next.
void FirstBoardGlyphs(benchmark::State& state) {
    const auto [language, ownName] = scriptsOfLanguages[state.range(0)];
    Launch();
    const DrawnAtFullSize fullSize;
    Costs costs;
    int64_t glyphs = 0;
    int64_t mostGlyphs = 0;
    for (auto _ : state) {
        ChangeLanguage(ownName);
        std::vector<double> idle;
        for (int frame = 0; frame < idleFrames; ++frame) {
            const FrameCost cost = RunDrawnFrame();
            idle.push_back(cost.logicMs + cost.drawMs);
        }
        std::ranges::sort(idle);
        state.counters["idle_p50_ms"] = idle[idle.size() / 2];
        state.counters["idle_max_ms"] = idle.back();
        OpenEachBoardOnce([&](const std::string& name, const FrameCost& first, double overAgain) {
            costs.emplace_back(overAgain, fmt::format("{} ({} glyphs, {:.2f} Mpx)", name,
                                                      first.glyphsDrawn, first.placedMegapixels));
            glyphs += first.glyphsDrawn;
            mostGlyphs = std::max(mostGlyphs, first.glyphsDrawn);
        });
    }
    Report(state, std::move(costs), EnumName(language));
    state.counters["glyphs"] = static_cast<double>(glyphs);
    state.counters["most_glyphs"] = static_cast<double>(mostGlyphs);
}

/// What the menu's idle frames cost after its load, as the player sees them, and on the game's
/// own thread.
void ReportMenuFrames(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> threads;
    for (int frame = 0; frame < idleFrames; ++frame) {
        const FrameCost cost = RunDrawnFrame();
        frames.push_back(cost.logicMs + cost.drawMs);
        threads.push_back(cost.threadMs);
    }
    state.counters["first_ms"] = frames.front();
    state.counters["first_thread_ms"] = threads.front();
    const auto afterTheFirst = [&](std::vector<double> costs, const std::string& name) {
        costs.erase(costs.begin());
        std::ranges::sort(costs);
        state.counters["after_" + name + "p99_ms"] = costs[costs.size() * 99 / 100];
        state.counters["after_" + name + "max_ms"] = costs.back();
    };
    afterTheFirst(frames, "");
    afterTheFirst(threads, "thread_");
    state.counters["over_a_sixtieth"] = static_cast<double>(std::ranges::count_if(
        frames | std::views::drop(1), [](double ms) { return ms > 1000.0 / 60; }));
}

/// The menu's frames at full size after each way into it: from the title, after a language change
/// through the picker, and back from a stage.
void FirstMenuFrames(benchmark::State& state) {
    Launch();
    const DrawnAtFullSize fullSize;
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                ScenesManager::LoadScene(Scene::Logon);
                FinishLoad();
                while (!ScenesManager::IsLoading()) RunDrawnFrame();
                FinishLoad();
                break;
            case 1: ChangeLanguage(scriptsOfLanguages[1].second); break;
            default:
                GameSetup::SetNewGameCampaign(stages[0], 0, 0);
                ScenesManager::LoadScene(Scene::Play);
                FinishLoad();
                for (int frame = 0; frame < Time::framesPerSecond; ++frame) RunDrawnFrame();
                ScenesManager::LoadScene(Scene::Menu);
                FinishLoad();
                break;
        }
        ReportMenuFrames(state);
    }
}

/// A name in a script that the language does not use, which nothing foresees: its first frame.
void FirstGlyphsOfATypedName(benchmark::State& state) {
    Launch();
    const DrawnAtFullSize fullSize;
    Costs costs;
    ScenesManager::LoadScene(Scene::Menu);  // after the stages, when all are run
    FinishLoad();
    for (int frame = 0; frame < Time::framesPerSecond; ++frame) RunDrawnFrame();
    for (auto _ : state) {
        Resources::Define("Bench/Typed Name", typedName);
        const Ref<Node> shown = Resources::Template("Bench/Typed Name")
                                    ->Clone(BoardUIManager::GetBoard(BoardNames::boardHome)->node);
        const FrameCost first = RunDrawnFrame();
        const FrameCost again = RunDrawnFrame();
        costs.emplace_back(first.drawMs - again.drawMs,
                           fmt::format("{} glyphs", first.glyphsDrawn));
        // The painting alone, of other new glyphs at the same size.
        const float screenPixels =
            Renderer::PixelsPerUnit() * Camera::View().Size().x / Canvas::width;
        int drawn = 0;
        const double painting = Milliseconds(
            [&] { drawn = shown->Get<Label>()->PrepareGlyphsAhead(otherTypedName, screenPixels); });
        state.counters["painting_ms_a_glyph"] = painting / std::max(drawn, 1);
        shown->DestroyNow();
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
// Before any language has drawn its letters.
BENCHMARK(FirstGlyphsOfATypedName)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstBoardGlyphs)
    ->DenseRange(0, std::size(scriptsOfLanguages) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstGlyphsAfterALanguageChange)
    ->DenseRange(0, std::size(scriptsOfLanguages) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstMenuFrames)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSoundPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
