// The self-check compares a whole 1024 by 576 frame once; this measures that walk over equal images (the
// passing case, every pixel visited) and over images that differ in the very last pixel.
#include "ScreenshotValidator.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>

namespace {

using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;

std::shared_ptr<Image> frame()
{
    auto image = std::make_shared<Image>(1024, 576);
    for (int y = 185; y < 288; y++) {
        for (int x = 512; x < 615; x++) {
            image->setColorAtXY(std::make_shared<Color>(255, 255, 0, 255), x, y);
        }
    }
    return image;
}

void compare(benchmark::State& state, bool lastPixelDiffers)
{
    auto reference = frame();
    auto screenshot = frame();
    if (lastPixelDiffers) {
        screenshot->setColorAtXY(std::make_shared<Color>(1, 0, 0, 255), 1023, 575);
    }
    ScreenshotValidator validator(reference);
    // The validator reports on standard output; keep that out of the measurement's way.
    std::ostringstream sink;
    auto* previous = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        benchmark::DoNotOptimize(validator.isValid(screenshot));
        sink.str("");
    }
    std::cout.rdbuf(previous);
    state.SetItemsProcessed(state.iterations() * 1024 * 576);
}

void BM_ScreenshotValidatorEqualFrames(benchmark::State& state) { compare(state, false); }

void BM_ScreenshotValidatorLastPixelDiffers(benchmark::State& state) { compare(state, true); }

BENCHMARK(BM_ScreenshotValidatorEqualFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotValidatorLastPixelDiffers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
