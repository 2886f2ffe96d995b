// What a picture, a sound or a run of glyphs costs the frame that first uses it, over what it costs
// once it is in the atlas or in memory. More than a few milliseconds would be a hitch.

#include <chrono>
#include <ranges>

#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data_folder.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_time.h"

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

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double DrawnFrameMs() {
    return Milliseconds([] { Engine::RunFrame([] { Renderer::Draw(); }); });
}

/// The first frame that shows `templateYaml`, less the next one.
double FirstUseMs(const std::string& templateYaml) {
    static int made = 0;
    const std::string path = "Bench/FirstUse" + std::to_string(made++);
    Resources::Define(path, templateYaml);
    const Ref<Node> shown = Resources::Template(path)->Clone();
    const double first = DrawnFrameMs();
    const double again = DrawnFrameMs();
    shown->DestroyNow();
    return first - again;
}

using Costs = std::vector<std::pair<double, std::string>>;

constexpr int namedCount = 4;

/// Names the dearest.
void Report(benchmark::State& state, Costs costs) {
    std::ranges::sort(costs, std::greater{});
    std::string dearest;
    for (const auto& [ms, name] : costs | std::views::take(namedCount)) {
        dearest += fmt::format("{}{} {:.0f} ms", dearest.empty() ? "" : ", ", name, ms);
    }
    state.SetLabel(dearest);
    std::ranges::reverse(costs);
    state.counters["count"] = static_cast<double>(costs.size());
    state.counters["p50_ms"] = costs[costs.size() / 2].first;
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100].first;
    state.counters["max_ms"] = costs.back().first;
}

void FirstSpriteDraw(benchmark::State& state) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) DrawnFrameMs();
    Costs costs;
    for (auto _ : state) {
        for (const SpriteFrame* sprite : SpriteFrame::FindAll("")) {
            const std::string yaml = fmt::format("{{Sprite: {{sprite: \"{}\"}}}}", sprite->path);
            costs.emplace_back(FirstUseMs(yaml), sprite->path);
        }
    }
    Report(state, std::move(costs));
}

void FirstGlyphs(benchmark::State& state) {
    FirstUseMs("{Label: {text: x}}");  // what the title already did: the fonts are open
    Costs costs;
    for (auto _ : state) {
        for (const int size : {40, 64}) {
            for (const std::string_view text : samples) {
                const std::string yaml =
                    fmt::format("{{Label: {{text: \"{}\", size: {}}}}}", text, size);
                costs.emplace_back(FirstUseMs(yaml), std::string(text));
            }
        }
    }
    Report(state, std::move(costs));
}

void FirstSoundPlay(benchmark::State& state) {
    Audio::OpenLoopback();
    Costs costs;
    for (auto _ : state) {
        for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "audio")) {
            const std::string name = file.path().stem().string();
            AudioSource source;
            source.SetClip(AudioClip::Find(name));
            const auto play = [&] {
                source.Play();
                Audio::Update(Time::realDelta);
            };
            const double first = Milliseconds(play);
            costs.emplace_back(first - Milliseconds(play), name);
        }
    }
    Report(state, std::move(costs));
}

BENCHMARK(FirstSpriteDraw)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstGlyphs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSoundPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
