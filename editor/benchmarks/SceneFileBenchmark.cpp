// What keeping a scene in its file costs, at 4,096, 32,768 and 262,144 cubes.
// Saving: the editor writes its scene out on the main thread (sceneText), then the file is written
// atomically (on the saving thread in the program; here in line). Loading: the file is read and the JSON
// read into cells and colours; making the cubes and their graphics is measured elsewhere.

#include "../tests/EditorHarness.h"

#include <Voxmere/SceneSerializer.h>

#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereStorage/SceneFile.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Cubes in a block 64 cells wide and deep, as tall as it takes.
void placeBlock(Voxmere::EditorController& editor, int count)
{
    for (int index = 0; index < count; index++) {
        editor.removeOrAddCubeAt(index % 64, index / 4096, index / 64 % 64, index % 256, 255 - index % 256, 128);
    }
}

std::filesystem::path benchmarkFolder()
{
    const char* folder = std::getenv("VOXMERE_BENCHMARK_FOLDER");
    auto path = std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string())
                / "voxmere-scene-file-benchmark";
    std::filesystem::create_directories(path);
    return path;
}

// The editor with the cubes placed, its trace thrown away.
struct PlacedScene {
    explicit PlacedScene(int count)
    {
        auto* original = std::cout.rdbuf(discarded.rdbuf());
        harness.editor->step();
        placeBlock(*harness.editor, count);
        std::cout.rdbuf(original);
    }

    std::ostringstream discarded;
    VoxmereTesting::EditorHarness harness;
};

void sceneText(benchmark::State& state)
{
    PlacedScene scene(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = scene.harness.editor->sceneSerializer->sceneText().sharedPointer()->size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}

void writeSceneFile(benchmark::State& state)
{
    PlacedScene scene(static_cast<int>(state.range(0)));
    const std::string text = *scene.harness.editor->sceneSerializer->sceneText().sharedPointer() + "\n";
    const auto path = benchmarkFolder() / "scene.json";
    for (auto _ : state) {
        VoxmereStorage::writeFileAtomically(path, text);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.SetComplexityN(state.range(0));
}

void loadSceneFile(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto path = benchmarkFolder() / "scene.json";
    {
        PlacedScene scene(count);
        VoxmereStorage::writeFileAtomically(path, *scene.harness.editor->sceneSerializer->sceneText().sharedPointer());
    }
    for (auto _ : state) {
        VoxmereStorage::SceneFile file(path);
        const auto reading = VoxmereFormats::JsonSceneReader().read(*file.text());
        if (reading.scene.size() != static_cast<std::size_t>(count) || !reading.unchanged()) {
            state.SkipWithError("the scene was not read whole");
        }
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(sceneText)->Arg(4096)->Arg(32768)->Arg(262144)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(writeSceneFile)->Arg(4096)->Arg(32768)->Arg(262144)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(loadSceneFile)->Arg(4096)->Arg(32768)->Arg(262144)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
