// Cost of mirroring objects-context changes into the graphics scene, as the editor pays it per placement
// (add: model text read, GL buffers made), per cursor move (update) and per frame with n cubes (render).
// Run under an X display: scripts/with-display.sh build/frontend/FrontendSceneMirrorBenchmark
#include "../tests/FrontendTestSupport.h"

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

using namespace FrontendTests;

namespace {

// The model reader and the bridge trace every line; the console would dominate the figures.
class QuietStandardOutput {
public:
    QuietStandardOutput()
    {
        std::cout.flush();
        saved = dup(STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStandardOutput()
    {
        std::cout.flush();
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }

private:
    int saved;
};

struct Stack {
    Stack()
    {
        QuietStandardOutput quiet;
        ioSystem->preInitialize();
        ioSystem->initialize(editorParams());
        context->subscribe(ioSystem);
    }

    std::shared_ptr<DrovikIOPelmoSystem> ioSystem = std::make_shared<DrovikIOPelmoSystem>();
    std::shared_ptr<DrovikObjectsContext> context = std::make_shared<DrovikObjectsContext>();
};

Stack& stack()
{
    // One window for the whole run; the stack lives until the process ends, as in the editor.
    static Stack* shared = new Stack();
    return *shared;
}

void AddAndRemoveCube(benchmark::State& state)
{
    Stack& scene = stack();
    QuietStandardOutput quiet;
    for (auto _ : state) {
        auto cube = makeCube(red, -0.5f, -0.5f, -5);
        scene.context->addObject(cube);
        scene.context->removeObject(cube);
    }
}
BENCHMARK(AddAndRemoveCube)->Unit(benchmark::kMicrosecond);

void UpdateCube(benchmark::State& state)
{
    Stack& scene = stack();
    QuietStandardOutput quiet;
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    scene.context->addObject(cube);
    for (auto _ : state) {
        DrovikUtils::getObjectPosition(cube)->x += 0.001f;
        scene.context->updateObject(cube);
    }
    scene.context->removeObject(cube);
}
BENCHMARK(UpdateCube);

void RenderFrameOfCubes(benchmark::State& state)
{
    Stack& scene = stack();
    QuietStandardOutput quiet;
    for (int index = 0; index < state.range(0); index++) {
        scene.context->addObject(makeCube(red, static_cast<float>(index % 32 - 16),
                                          static_cast<float>(index / 32 % 32 - 16), -20 - index / 1024));
    }
    for (auto _ : state) {
        scene.ioSystem->renderer->render(nullptr);
    }
    scene.context->removeAllObjects();
}
BENCHMARK(RenderFrameOfCubes)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
