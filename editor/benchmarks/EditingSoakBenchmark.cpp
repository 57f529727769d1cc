// Ten thousand cubes placed and removed at one cell through the real editor, its objects context and the
// OpenGL renderer (run it under scripts/with-display.sh), one frame drawn with each placed cube. Reports how much
// resident memory and live heap the cycles left behind; a removed cube must leave nothing behind, so more
// than 5 MB of either ends the run with an error.

#include <Voxmere/EditorController.h>
#include <Voxmere/MainGameController.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <malloc.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr double mebibyte = 1024.0 * 1024.0;
constexpr double allowedGrowth = 5 * mebibyte;
constexpr int cycles = 10000;
constexpr int warmUpCycles = 100;

// Bytes handed out by malloc and not yet freed, big blocks included.
double liveHeapBytes()
{
    auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double residentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        double kibibytes = 0;
        if (name == "VmRSS:" && status >> kibibytes) {
            return kibibytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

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
    std::ofstream trace("EditingSoakBenchmark.stdout.txt");
    std::streambuf* standardOutput = std::cout.rdbuf(trace.rdbuf());
    // The IO stack lasts until the process ends (the IO system and its renderer hold each other).
    static auto* controller = new std::shared_ptr<Voxmere::MainGameController>(
        std::make_shared<Voxmere::MainGameController>());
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
    std::cout.rdbuf(standardOutput);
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
