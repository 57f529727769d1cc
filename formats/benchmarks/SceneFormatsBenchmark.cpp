// What the scene's files cost a cube to read and write, on terrain of 64, 128 and 256 columns a side (about
// 56,000, 218,000 and 885,000 cubes in dozens of colours): .vox and scene text both ways, the surface
// mesh and its OBJ text; scene text is read quietly and with the editor's loading log. Each counts cubes as items, so
// the rate reads as cubes a second.

#include <VoxmereFormats/GreedyMesher.h>
#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/ObjWriter.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <sstream>

namespace {

using VoxmereScene::Scene;

std::uint32_t hash(int a, int b, int c)
{
    return static_cast<std::uint32_t>((a * 7919 + b * 104729 + c * 15485863) % 65521) * 48271u % 65521u;
}

// Columns of a side by side square, 4 to 23 cubes tall, grass on top, soil below, stone in bands.
Scene terrain(int side)
{
    Scene scene;
    for (int x = 0; x < side; x++) {
        for (int z = 0; z < side; z++) {
            const int height = 4 + static_cast<int>(hash(x / 16, z / 16, 1) % 18 + hash(x, z, 2) % 3);
            for (int y = 0; y < height; y++) {
                const auto shade = static_cast<int>(y == height - 1  ? hash(x, z, 4) % 4
                                                    : y > height - 4 ? 24 + hash(x, y, z) % 3
                                                                     : 42 + y / 2 * 5 + hash(x + y, z, 5) % 5);
                scene.place({ { x, y, z },
                              { static_cast<std::uint8_t>(shade * 37 % 256), static_cast<std::uint8_t>(shade * 91 + 40),
                                static_cast<std::uint8_t>(shade * 53 + 90) } });
            }
        }
    }
    return scene;
}

// One scene a side, made once for every benchmark that uses it.
const Scene& sceneOfSide(int side)
{
    static std::map<int, Scene> scenes;
    auto found = scenes.find(side);
    if (found == scenes.end()) {
        found = scenes.emplace(side, terrain(side)).first;
    }
    return found->second;
}

template <typename Work> void perCube(benchmark::State& state, Work work)
{
    const Scene& scene = sceneOfSide(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(scene));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.size()));
    state.counters["cubes"] = static_cast<double>(scene.size());
}

void BM_VoxRead(benchmark::State& state)
{
    const std::string bytes = VoxmereFormats::VoxWriter::write(sceneOfSide(static_cast<int>(state.range(0)))).bytes;
    perCube(state, [&](const Scene&) { return VoxmereFormats::VoxReader::read(bytes).scene.size(); });
}

void BM_VoxWrite(benchmark::State& state)
{
    perCube(state, [](const Scene& scene) { return VoxmereFormats::VoxWriter::write(scene).bytes.size(); });
}

// A file read whole, written back over itself after one cube more: the editor's save of a .vox file.
void BM_VoxRewrite(benchmark::State& state)
{
    const auto reading = VoxmereFormats::VoxReader::read(
        VoxmereFormats::VoxWriter::write(sceneOfSide(static_cast<int>(state.range(0)))).bytes);
    Scene edited = reading.scene;
    edited.place({ { 0, 40, 0 }, { 1, 2, 3 } });
    perCube(state,
            [&](const Scene&) { return VoxmereFormats::VoxWriter::write(edited, reading.otherParts).bytes.size(); });
}

void BM_JsonRead(benchmark::State& state)
{
    const std::string text = VoxmereFormats::JsonSceneWriter::write(sceneOfSide(static_cast<int>(state.range(0))));
    perCube(state, [&](const Scene&) { return VoxmereFormats::JsonSceneReader().read(text).scene.size(); });
}

// With the editor's loading log, which a scene file opened in the editor writes: a line for every entry.
void BM_JsonReadLogged(benchmark::State& state)
{
    const std::string text = VoxmereFormats::JsonSceneWriter::write(sceneOfSide(static_cast<int>(state.range(0))));
    perCube(state, [&](const Scene&) {
        std::ostringstream log;
        const auto cubes = VoxmereFormats::JsonSceneReader(log).read(text).scene.size();
        return cubes + log.str().size();
    });
}

void BM_JsonWrite(benchmark::State& state)
{
    perCube(state, [](const Scene& scene) { return VoxmereFormats::JsonSceneWriter::write(scene).size(); });
}

void BM_GreedyMesh(benchmark::State& state)
{
    perCube(state, [](const Scene& scene) { return VoxmereFormats::GreedyMesher::mesh(scene).faceCount(); });
}

void BM_ObjWrite(benchmark::State& state)
{
    const auto models = VoxmereFormats::GreedyMesher::meshesOfModels(sceneOfSide(static_cast<int>(state.range(0))));
    perCube(state, [&](const Scene&) { return VoxmereFormats::ObjWriter::write(models, "scene.mtl").obj.size(); });
}

void BM_SceneCopy(benchmark::State& state)
{
    perCube(state, [](const Scene& scene) { return Scene(scene).size(); });
}

} // namespace

BENCHMARK(BM_VoxRead)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoxWrite)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoxRewrite)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonRead)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonReadLogged)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWrite)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GreedyMesh)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjWrite)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneCopy)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
