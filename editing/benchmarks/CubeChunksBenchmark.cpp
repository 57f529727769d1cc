// The faces of every chunk of a 64 by 64 by 64 block with every other cell of a checkerboard of columns free, so
// that most cubes show sides (about 262,144 faces in 64 chunks), made with plain corners and with shaded ones: what
// the corners' shading adds to the making of a chunk's mesh.

#include <VoxmereEditing/CubeChunks.h>

#include <benchmark/benchmark.h>

namespace {

using VoxmereEditing::CubeChunks;

struct Block {
    VoxmereScene::Scene scene;
    CubeChunks chunks;

    Block()
    {
        for (int x = 0; x < 64; x++) {
            for (int y = 0; y < 64; y++) {
                for (int z = 0; z < 64; z++) {
                    if ((x + z) % 2 == 0) {
                        const VoxmereScene::Cube cube { { x, y, z }, { 200, 100, 50 } };
                        scene.place(cube);
                        chunks.apply({ cube.cell, std::nullopt, cube.color });
                    }
                }
            }
        }
    }
};

void chunkFaces(benchmark::State& state)
{
    static const Block block;
    const bool shaded = state.range(0) != 0;
    std::size_t faces = 0;
    for (auto _ : state) {
        faces = 0;
        for (int x = 0; x < 4; x++) {
            for (int y = 0; y < 4; y++) {
                for (int z = 0; z < 4; z++) {
                    faces += block.chunks.faces({ x, y, z }, block.scene, shaded).size();
                }
            }
        }
        benchmark::DoNotOptimize(faces);
    }
    state.counters["faces"] = static_cast<double>(faces);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(faces));
}
BENCHMARK(chunkFaces)->ArgName("shaded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
