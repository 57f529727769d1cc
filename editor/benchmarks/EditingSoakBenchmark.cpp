// Ten thousand cubes placed and removed at one cell through the real editor, its objects context and the
// OpenGL renderer (run it under scripts/with-display.sh), one frame drawn with each placed cube. Reports how much
// resident memory and live heap the cycles left behind; a removed cube must leave nothing behind, so more
// than 5 MB of either ends the run with an error.

#include <Voxmere/EditorController.h>
#include <Voxmere/MainGameController.h>

#include <VoxmereTesting/CoutToFile.h>
#include <VoxmereTesting/ProcessMemory.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using VoxmereTesting::liveHeapBytes;
using VoxmereTesting::residentBytes;

constexpr double mebibyte = 1024.0 * 1024.0;
constexpr double allowedGrowth = 5 * mebibyte;
constexpr int cycles = 10000;
constexpr int warmUpCycles = 100;

void placeAndRemove(Voxmere::MainGameController& controller, int count)
{
    for (int cycle = 0; cycle < count; cycle++) {
        controller.editorController->removeOrAddCubeAt(6, 0, 0, 255, 0, 0);
        controller.doStep();
        controller.editorController->removeOrAddCubeAt(6, 0, 0, 255, 0, 0);
    }
}

void placeAndRemoveAtOneCell(benchmark::State& state)
{
    auto trace = std::make_unique<VoxmereTesting::CoutToFile>("EditingSoakBenchmark.stdout.txt");
    // The IO stack lasts until the process ends (the IO system and its renderer hold each other).
    static auto* controller
        = new std::shared_ptr<Voxmere::MainGameController>(std::make_shared<Voxmere::MainGameController>());
    (*controller)->start();
    (*controller)->switchToEditorState();
    (*controller)->doStep();
    placeAndRemove(**controller, warmUpCycles);
    const double residentBefore = residentBytes();
    const double heapBefore = liveHeapBytes();

    for (auto _ : state) {
        placeAndRemove(**controller, cycles);
    }

    const double residentGrowth = residentBytes() - residentBefore;
    const double heapGrowth = liveHeapBytes() - heapBefore;
    trace.reset();
    state.counters["resident_growth_MB"] = residentGrowth / mebibyte;
    state.counters["heap_growth_MB"] = heapGrowth / mebibyte;
    state.counters["heap_per_cycle_B"] = heapGrowth / cycles;
    if (residentGrowth > allowedGrowth || heapGrowth > allowedGrowth) {
        std::ostringstream message;
        message << cycles << " cycles grew resident memory by " << residentGrowth / mebibyte << " MB and the heap by "
                << heapGrowth / mebibyte << " MB";
        state.SkipWithError(message.str().c_str());
    }
}

} // namespace

BENCHMARK(placeAndRemoveAtOneCell)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
