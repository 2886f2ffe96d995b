// What the engine costs over the bare arithmetic of flying bullets past fifty targets.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"

namespace {

constexpr int targetCount = 50;
constexpr float targetRadius = 0.4f;
constexpr Vec2 halfField{5.4f, 9.6f};
// 20 units a second upwards, cut to one frame's step.
constexpr Vec2 flightPerFrame{0, 20.f / Time::framesPerSecond};

// Raised by the operator new below, whoever in the program calls it.
int64_t allocations = 0;
int64_t hits = 0;

std::vector<Vec2> Scatter(int count) {
    // Seeded by the count alone, so the bare loop and the engine ask for the same layout.
    RandomSource random(count);
    std::vector<Vec2> points(count);
    for (Vec2& point : points)
        point = halfField * Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    return points;
}

// Flight is only upwards, so x needs no wrapping. A shot at y 9.7 restarts at -9.6.
Vec2 Wrapped(Vec2 point) { return point.y > halfField.y ? Vec2{point.x, -halfField.y} : point; }

struct FlyingShot : Component {
    void Describe(Fields& fields) override { fields("targets", targets); }
    void Update() override {
        const Vec2 from = node->Position();
        // The cast sweeps this frame's path before the move. Wrapping comes after, or the sweep
        // could run back down the whole field.
        if (Physics::Cast(from, from + flightPerFrame, targets)) ++hits;
        node->SetPosition(Wrapped(from + flightPerFrame));
    }

    LayerMask targets;
};

REGISTER_COMPONENT(FlyingShot);

Ref<Node> BuildField(int shotCount) {
    // Doubled braces print as single ones, giving `{layer: Enemy, CircleCollider: 0.4}`.
    Resources::Define("Bench/Target",
                      fmt::format("{{layer: Enemy, CircleCollider: {}}}", targetRadius));
    Resources::Define("Bench/Shot", "{scale: 0.1, FlyingShot: Enemy, Sprite: {sprite: fx/spark}}");
    const Ref<Node> field = Node::Create("Field");
    for (const auto& [path, count] :
         {std::pair("Bench/Target", targetCount), {"Bench/Shot", shotCount}}) {
        for (const Vec2 point : Scatter(count))
            Resources::Template(path)->Clone(field)->SetPosition(point);
    }
    return field;
}

void BareLoop(benchmark::State& state) {
    const std::vector<Vec2> targets = Scatter(targetCount);
    std::vector<Vec2> shots = Scatter(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (Vec2& shot : shots) {
            for (const Vec2 target : targets) {
                // Where the target lies along this step, 0 at its start and 1 at its end. Clamping
                // keeps the nearest point on the path: a target three steps ahead gives 3 and is
                // measured from the end, one behind from the start.
                const float along = Dot(target - shot, flightPerFrame) / flightPerFrame.SqrLength();
                const Vec2 nearest = shot + flightPerFrame * Clamp01(along);
                hits += (target - nearest).SqrLength() <= targetRadius * targetRadius;
            }
            shot = Wrapped(shot + flightPerFrame);
        }
        // Keeps the compiler from dropping the loop as work without a result.
        benchmark::DoNotOptimize(hits);
    }
}

void RunEngine(benchmark::State& state, const std::function<void()>& draw) {
    const Ref<Node> field = BuildField(static_cast<int>(state.range(0)));
    // These frames run before the count is taken, so what they allocate in settling is left out.
    for (int warmUp = 0; warmUp < 5; ++warmUp) Engine::RunFrame(draw);
    const int64_t before = allocations;
    for (auto _ : state) Engine::RunFrame(draw);
    const auto made = static_cast<double>(allocations - before);
    // Shown per frame: 500 allocations over 100 iterations read as 5.
    state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
    if (draw) state.counters["drawCalls"] = Renderer::DrawCalls();
    // The library may call this several times to settle the iterations, and a field left behind
    // would be timed along with the next.
    field->DestroyNow();
}

// An empty function tests false, so no draw calls are reported.
void EngineLogic(benchmark::State& state) { RunEngine(state, {}); }
void EngineDrawn(benchmark::State& state) {
    RunEngine(state, [] { Renderer::Draw(); });
}

BENCHMARK(BareLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineLogic)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineDrawn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// Replaces the global operator for the whole program, so the engine's allocations count too.
// Memory comes from malloc, hence both deletes below must use free.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { free(memory); }
void operator delete(void* memory, size_t) noexcept { free(memory); }
