#include <benchmark/benchmark.h>

#include "engine/core/background.h"
#include "engine/scene/routine.h"

// The game's own threads end before its statics go, as in the game.
int main(int argc, char** argv) {
    const Finally endThreads(Background::End);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
