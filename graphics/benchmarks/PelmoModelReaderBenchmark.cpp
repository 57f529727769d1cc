// Run with standard output sent away: the reader echoes every line it reads, e.g.
//   PelmoModelReaderBenchmark --benchmark_out=result.txt --benchmark_out_format=console > /dev/null
#include <Pelmo/PelmoLinePattern.h>
#include <Pelmo/PelmoModel.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

std::shared_ptr<std::string> cubeText()
{
    // Binary mode keeps the bytes unchanged. If the file cannot be opened the result is an empty
    // string, which the mesh check in readModel then reports.
    std::ifstream file(std::string(TEST_DATA_DIR) + "/cube.pelmomodel", std::ios::binary);
    return std::make_shared<std::string>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A grid of 100 by 100 vertices in the cube builder's number form, two triangles per cell.
std::shared_ptr<std::string> gridText()
{
    // Gives 100 * 100 = 10000 vertices, the count the benchmark passes to readModel, and 99 * 99 *
    // 2 = 19602 triangles with indices up to 9999. Change both places together.
    const int side = 100;
    auto text = std::make_shared<std::string>(
        "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\nMesh");
    char line[160];
    for (int row = 0; row < side; row++) {
        for (int column = 0; column < side; column++) {
            std::snprintf(line, sizeof(line), "\nVertex - x = %f, y = %f, z = %f, u = %f, v = %f", float(column), 0.0,
                          float(row), column / float(side - 1), row / float(side - 1));
            *text += line;
        }
    }
    for (int row = 0; row + 1 < side; row++) {
        for (int column = 0; column + 1 < side; column++) {
            // Vertices are numbered row by row. Row 1, column 2 gives corner 102 and the triangles
            // 102, 202, 103 and 103, 202, 203.
            int corner = row * side + column;
            std::snprintf(line, sizeof(line), "\nIndex = %d, %d, %d\nIndex = %d, %d, %d", corner, corner + side,
                          corner + 1, corner + 1, corner + side, corner + side + 1);
            *text += line;
        }
    }
    *text += "\nMaterial - Texture path = <No Path>";
    return text;
}

void readModel(benchmark::State& state, const std::shared_ptr<std::string>& text, size_t vertexCount)
{
    auto library = std::make_shared<MaterialLibrary>();
    for (auto _ : state) {
        auto model = PelmoModel().deserializeFromString(text, library);
        // Guards the measurement: a text that was not read as one mesh of the expected size marks
        // the run as failed.
        if (model->meshes.size() != 1 || model->meshes[0]->vertices.size() != vertexCount) {
            state.SkipWithError("unexpected model");
        }
        benchmark::DoNotOptimize(model);
    }
    // Reported as lines per second, because the flag scales the per-iteration count by the
    // iterations and divides by time. The 1 accounts for a last line without a newline; the grid
    // text has 29606 lines.
    state.counters["lines"] = benchmark::Counter(double(std::count(text->begin(), text->end(), '\n') + 1),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadCubeText(benchmark::State& state) { readModel(state, cubeText(), 24); }
BENCHMARK(BM_ReadCubeText)->Unit(benchmark::kMicrosecond);

// The text is built as an argument, before the timed loop begins, so only reading it is measured.
void BM_ReadTenThousandVertexModel(benchmark::State& state) { readModel(state, gridText(), 10000); }
BENCHMARK(BM_ReadTenThousandVertexModel)->Unit(benchmark::kMillisecond);

// The hand-written match next to the ECMAScript pattern it stands for, on one vertex line.
const std::string vertexPattern = ".*x = (.*), y = (.*), z = (.*), u = (.*), v = (.*)";
const std::string vertexLine = "Vertex - x = 1.000000, y = 1.000000, z = 0.000000, u = 0.000000, v = 1.000000";

void BM_VertexLinePattern(benchmark::State& state)
{
    // Built outside the loop, like the regex in the next benchmark, so both time the search alone
    // and not the preparation of the pattern.
    PelmoLinePattern pattern(vertexPattern);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pattern.search(vertexLine));
    }
}
BENCHMARK(BM_VertexLinePattern);

void BM_VertexLineRegex(benchmark::State& state)
{
    std::regex regex(vertexPattern, std::regex::ECMAScript);
    for (auto _ : state) {
        // A new match object each round means that the time includes storing the captured groups.
        std::smatch match;
        benchmark::DoNotOptimize(std::regex_search(vertexLine, match, regex));
    }
}
BENCHMARK(BM_VertexLineRegex);

} // namespace

BENCHMARK_MAIN();
