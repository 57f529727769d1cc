// Loading a scene of 1,000 cubes into an editor that has just set itself up, with the recording renderer
// mirroring every added cube. The editor's trace goes to a file, as when standard output is redirected.

#include "../tests/EditorHarness.h"

#include <Voxmere/SceneSerializer.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <VoxmereTesting/CoutToFile.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

std::shared_ptr<std::string> sceneOfCubes(int count)
{
    std::ostringstream text;
    text << "{\"cubes\": [";
    for (int index = 0; index < count; index++) {
        text << (index > 0 ? "," : "") << "[" << index % 10 << "," << index / 10 % 10 << "," << index / 100 << ","
             << index % 256 << "," << 255 - index % 256 << ",128]";
    }
    text << "]}";
    return std::make_shared<std::string>(text.str());
}

void loadSceneOfCubes(benchmark::State& state)
{
    const int cubes = static_cast<int>(state.range(0));
    auto scene = VostrelCore::Utils::Shortcuts::toNotNull(sceneOfCubes(cubes));
    const VoxmereTesting::CoutToFile trace("VoxmereSceneLoadingBenchmark.stdout.txt");

    std::unique_ptr<VoxmereTesting::EditorHarness> harness;
    for (auto _ : state) {
        state.PauseTiming();
        harness = std::make_unique<VoxmereTesting::EditorHarness>();
        harness->editor->step();
        const auto objectsBefore = harness->context->size();
        state.ResumeTiming();

        harness->editor->sceneSerializer->deserialize(scene);

        state.PauseTiming();
        if (harness->context->size() != objectsBefore + cubes) {
            state.SkipWithError("the scene was not loaded whole");
            break;
        }
        harness.reset();
        state.ResumeTiming();
    }

    state.SetItemsProcessed(state.iterations() * cubes);
}
BENCHMARK(loadSceneOfCubes)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
