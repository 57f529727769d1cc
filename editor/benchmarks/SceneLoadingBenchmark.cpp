// Loading a scene text must take time in proportion to its length, whatever the text holds: each
// benchmark runs over growing sizes and reports its fitted complexity.

#include <Voxmere/EditorController.h>
#include <Voxmere/SceneSerializer.h>

#include <VostrelEngineGameToolkit/DrovikGameData.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;

std::string entry(int index)
{
    // The index is split into base-100 digits, so different indexes give different cells while the
    // colour stays 1,2,3: index 12345 becomes [45,23,1,1,2,3].
    return "[" + std::to_string(index % 100) + "," + std::to_string(index / 100 % 100) + ","
           + std::to_string(index / 10000) + ",1,2,3]";
}

// Wraps the argument unchecked, so callers supply their own commas and brackets.
std::string scene(const std::string& cubes) { return "{\"cubes\": [" + cubes + "]}"; }

std::string distinctCubes(int count)
{
    std::string cubes;
    for (int index = 0; index < count; index++) {
        cubes += (index ? "," : "") + entry(index);
    }
    return scene(cubes);
}

// Half the entries place cubes, the other half remove them again, the newest first.
std::string cubesPlacedAndRemoved(int count)
{
    std::string cubes;
    for (int index = 0; index < count / 2; index++) {
        cubes += (index ? "," : "") + entry(index);
    }
    // Walks back over the same indexes, so a count of 4 gives entries 0, 1, 1, 0. The comma needs
    // no test: whenever this loop runs, the one above has written at least one entry. An odd count
    // loses its last entry to the halving.
    for (int index = count / 2 - 1; index >= 0; index--) {
        cubes += "," + entry(index);
    }
    return scene(cubes);
}

// Entries the reader skips, so the time is the reader's own.
std::string shortEntries(int count)
{
    std::string cubes;
    for (int index = 0; index < count; index++) {
        // Five numbers, where a cube's entry has six.
        cubes += index ? ",[1,2,3,4,5]" : "[1,2,3,4,5]";
    }
    return scene(cubes);
}

// The brackets nest inside the "cubes" array and hold no number: depth 2 gives {"cubes": [[[]]]}.
std::string deepNesting(int depth) { return scene(std::string(depth, '[') + std::string(depth, ']')); }

// The only non-zero digit comes last. From the smallest registered size, 1024 zeros, the value is
// already too small for a double.
std::string longFraction(int digits) { return scene("[0." + std::string(digits, '0') + "1,0,0,1,2,3]"); }

// Writes ten to the power of digits, which from 1024 zeros on exceeds even a double's range.
std::string longInteger(int digits) { return scene("[1" + std::string(digits, '0') + ",0,0,1,2,3]"); }

struct Scene {
    Scene()
    {
        context->setObjects(gameData->getGameObjects());
        editor->objectsContext = context;
    }

    std::shared_ptr<DrovikGameData> gameData = std::make_shared<DrovikGameData>();
    std::shared_ptr<DrovikObjectsContext> context = std::make_shared<DrovikObjectsContext>();
    std::shared_ptr<Voxmere::EditorController> editor = std::make_shared<Voxmere::EditorController>();
    // Must stay below context and editor: members are initialised in declaration order, and this
    // one is built from both.
    Voxmere::SceneSerializer serializer { toNotNull(context), toNotNull(editor) };
};

void loadScene(benchmark::State& state, std::string (*makeText)(int))
{
    const auto source = std::make_shared<std::string>(makeText(int(state.range(0))));
    const auto text = toNotNull(source);
    // The reader reports every entry; the lines are made but not written anywhere.
    std::ostringstream discarded;
    for (auto _ : state) {
        state.PauseTiming();
        // A new scene for each iteration, made off the clock, so that no load meets cubes left by
        // the one before.
        auto loaded = std::make_unique<Scene>();
        auto* original = std::cout.rdbuf(discarded.rdbuf());
        state.ResumeTiming();

        loaded->serializer.deserialize(text);

        state.PauseTiming();
        // Restored on each pass, so std::cout never keeps pointing at the local buffer once the
        // function returns.
        std::cout.rdbuf(original);
        // Emptied so that the trace does not pile up over the iterations.
        discarded.str("");
        loaded.reset();
        state.ResumeTiming();
    }
    // N is the generator's argument (entries, depth or digits), whereas the throughput below
    // counts the text's bytes.
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(source->size()));
}

} // namespace

// The first distinctCubes names the case, the second is the function passed as makeText. The
// multiplier has to be set before Range, which uses it to pick the sizes: 256, 1024, 4096, 16384
// and 65536.
BENCHMARK_CAPTURE(loadScene, distinctCubes, distinctCubes)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(loadScene, cubesPlacedAndRemoved, cubesPlacedAndRemoved)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(loadScene, shortEntries, shortEntries)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// Six sizes, from 1024 up to 1048576 nested brackets.
BENCHMARK_CAPTURE(loadScene, deepNesting, deepNesting)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(loadScene, longFraction, longFraction)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(loadScene, longInteger, longInteger)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
