// Building one cube: its 40-line model text and its filled 64 by 64 texture.

#include <Voxmere/CubeBuilder.h>

#include <benchmark/benchmark.h>

namespace {

void makeCube(benchmark::State& state)
{
    Voxmere::CubeBuilder builder;
    int cell = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(builder.makeCube(cell, -cell, 0, 255, 128, 0));
        cell++;
    }
}
BENCHMARK(makeCube);

} // namespace

BENCHMARK_MAIN();
