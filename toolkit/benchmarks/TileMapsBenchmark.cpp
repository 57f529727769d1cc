// A tile map carries its whole 4096 by 4096 grid, so making one costs a 64 MiB allocation and fill; an object
// map re-files a moving object on every handled move.
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VostrelEngineGameToolkit/GameMap.h>
#include <VostrelEngineGameToolkit/ObjectsMap.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using VostrelEngine::GameToolkit::Factory;
using VostrelEngine::GameToolkit::GameMap;
using VostrelEngine::GameToolkit::ObjectsMap;

void makeAndDropAMap(benchmark::State& state)
{
    for (auto _ : state) {
        auto map = std::make_shared<GameMap>(4096, 4096);
        // Keeps the compiler from dropping the read. The map dies at the end of each iteration, so
        // its release is timed too.
        benchmark::DoNotOptimize(map->getTileIndexAtXY(4095, 4095));
    }
    // Counts the grid's bytes through sizeof, which works only while the cells lie inside the
    // object itself.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(GameMap)));
}
BENCHMARK(makeAndDropAMap)->Unit(benchmark::kMillisecond);

void readEveryCell(benchmark::State& state)
{
    // Built once outside the timed loop, so only the reads are measured.
    auto map = std::make_shared<GameMap>(1024, 1024);
    for (auto _ : state) {
        long sum = 0;
        for (int x = 0; x < 1024; x++) {
            for (int y = 0; y < 1024; y++) {
                sum += map->getTileIndexAtXY(x, y);
            }
        }
        // Using the sum keeps the compiler from removing the reads that feed it.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(readEveryCell)->Unit(benchmark::kMillisecond);

// One object among state.range(0) others walks from cell to cell.
void reFileAMovingObject(benchmark::State& state)
{
    ObjectsMap map;
    auto identifier = std::make_shared<std::string>("walker");
    // Spreads the others over a 64 by 64 square: index 130 gives 130 % 64 = 2 and 130 / 64 = 2,
    // and 4096 objects fill it once.
    for (int index = 0; index < state.range(0); index++) {
        map.handleObject(
            Factory::makeObject(identifier, identifier, index % 64, 0, index / 64, 1, 1, 1, 0, 0, 0).sharedPointer());
    }
    auto walker = Factory::makeObject(identifier, identifier, 0, 0, 0, 1, 1, 1, 0, 0, 0).sharedPointer();
    auto position = DrovikUtils::getObjectPosition(walker);
    int step = 0;
    for (auto _ : state) {
        // Walks through 0 to 63 and then jumps back to 0; handleObject must follow each change for
        // the map to re-file the walker.
        position->x = static_cast<float>(step++ % 64);
        map.handleObject(walker);
    }
    state.SetItemsProcessed(state.iterations());
}
// The run with 0 others is the baseline for the crowded one.
BENCHMARK(reFileAMovingObject)->Arg(0)->Arg(4096);

} // namespace

BENCHMARK_MAIN();
