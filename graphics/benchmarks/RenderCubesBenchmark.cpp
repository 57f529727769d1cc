// Time of one frame of the editor's scene: 1, 100, 1,000 and 4,096 cubes, each read from the editor's cube model
// text with a 64 by 64 texture of one colour, drawn by the renderer in batches (second argument 1) or one by one
// (0); and of removing the newest of 4,096 or 32,768 cubes of one model and adding it back.
#include "../tests/CubeFaces.h"

#include <Pelmo/MaterialLibrary.h>
#include <Pelmo/OGLNewAgeRenderer.h>
#include <Pelmo/PelmoCamera.h>
#include <Pelmo/PelmoModel.h>
#include <Pelmo/PelmoObject.h>
#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::string formatted(const char* format, double a, double b, double c, double d, double e)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d, e);
    return buffer;
}

// The unit cube as the editor writes it: six faces of four vertices and two triangles, then a material without
// texture file.
std::string cubeModelText()
{
    std::string text = "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\nMesh";
    int first = 0;
    for (const PelmoTests::CubeFace& face : PelmoTests::cubeFaces) {
        for (int corner = 0; corner < 4; corner++) {
            const float* at = face.corners[corner];
            text += formatted("\nVertex - x = %f, y = %f, z = %f, u = %f, v = %f", at[0], at[1], at[2],
                              PelmoTests::cubeCornerUVs[corner][0], PelmoTests::cubeCornerUVs[corner][1]);
        }
        for (int triangle = 0; triangle < 2; triangle++) {
            const std::uint16_t* corners = face.triangles + 3 * triangle;
            text += "\nIndex = " + std::to_string(first + corners[0]) + ", " + std::to_string(first + corners[1]) + ", "
                    + std::to_string(first + corners[2]);
        }
        first += 4;
    }
    return text + "\nMaterial - Texture path = <No Path>";
}

Pelmo::OGLNewAgeRenderer& openRenderer()
{
    static Pelmo::OGLNewAgeRenderer* renderer = [] {
        auto opened = new Pelmo::OGLNewAgeRenderer();
        opened->preInitialize();
        auto params = std::make_shared<IOSystemParams>();
        params->title = std::make_shared<std::string>("RenderCubesBenchmark");
        params->width = 1024;
        params->height = 576;
        params->windowed = true;
        opened->initializeWindow(params);
        return opened;
    }();
    return *renderer;
}

void removeAll(Pelmo::OGLNewAgeRenderer& renderer)
{
    while (!renderer.layers.empty()) {
        auto object = renderer.layers.begin()->second.back();
        renderer.removeObject(object);
    }
}

std::shared_ptr<PelmoModel> makeModel(int number, const std::shared_ptr<std::string>& text)
{
    auto library = VostrelCore::Utils::MakeSharedNotNullPointer<MaterialLibrary>();
    auto model = PelmoModel().deserializeFromString(text, library);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40 + number % 200, 90, 200));
    model->meshes[0]->material = std::make_shared<PelmoMaterial>(surface);
    return model;
}

std::shared_ptr<PelmoObject> makeCube(int number, std::shared_ptr<PelmoModel> model)
{
    auto cube = std::make_shared<PelmoObject>(std::move(model));
    cube->id = std::to_string(number);
    cube->layer = 1;
    // A 10 by 10 by 10 block of cells in front of the camera, every second cell filled.
    cube->position->x = static_cast<float>(2 * (number % 10) - 10);
    cube->position->y = static_cast<float>(2 * (number / 10 % 10) - 10);
    cube->position->z = static_cast<float>(-12 - 2 * (number / 100 % 10));
    cube->position->x += static_cast<float>(number / 1000) * 0.25f;
    return cube;
}

void BM_RenderFrame(benchmark::State& state)
{
    Pelmo::OGLNewAgeRenderer& renderer = openRenderer();
    renderer.batchStaticObjects = state.range(1) != 0;
    auto text = std::make_shared<std::string>(cubeModelText());
    // The scene set-up writes its progress lines; only the frames are measured.
    std::cout.setstate(std::ios::failbit);
    removeAll(renderer);
    for (int number = 0; number < state.range(0); number++) {
        renderer.addObject(makeCube(number, makeModel(number, text)));
    }
    std::cout.clear();

    for (auto _ : state) {
        renderer.render();
    }
    state.counters["cubes"] = static_cast<double>(state.range(0));
    state.counters["frames/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RenderFrame)
    ->ArgsProduct({ { 1, 100, 1000, 4096 }, { 0, 1 } })
    ->ArgNames({ "cubes", "batched" })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RemoveNewestAndAddBack(benchmark::State& state)
{
    Pelmo::OGLNewAgeRenderer& renderer = openRenderer();
    auto model = makeModel(0, std::make_shared<std::string>(cubeModelText()));
    std::cout.setstate(std::ios::failbit);
    removeAll(renderer);
    for (int number = 0; number < state.range(0); number++) {
        renderer.addObject(makeCube(number, model));
    }
    auto newest = renderer.layers.begin()->second.back();
    for (auto _ : state) {
        renderer.removeObject(newest);
        renderer.addObject(newest);
    }
    std::cout.clear();
    state.counters["cubes"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_RemoveNewestAndAddBack)->Arg(4096)->Arg(32768)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
