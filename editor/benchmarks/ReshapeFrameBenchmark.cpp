// Moving, turning and flipping a 64 by 64 by 64 block of many colours (262,144 cubes) in the real editor and
// OpenGL renderer (run it under scripts/with-display.sh): the key's step and the frame drawn after it, then the
// undo's step and its frame; and pulling a face of 256 by 256 out by a cell with the frame that shows it.

#include "BenchmarkEditor.h"

#include <VoxmereEditing/ToolTable.h>

#include <VoxmereTesting/CoutToFile.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The key's tool run with the cursor at the cell, and its step applied, as the editor does with a key.
void press(Voxmere::EditorController& editor, const VoxmereEditing::ToolTable::Row& row, const std::string& key,
           const VoxmereScene::Cell& cursor)
{
    VoxmereEditing::ToolContext context(editor.sceneEditor->scene(), cursor);
    context.color = editor.cursorColor();
    context.box = editor.tools.boxes.box(cursor);
    context.viewDirection = { 1, 0, 0 };
    context.key = key;
    editor.sceneEditor->apply(VoxmereEditing::ToolTable::run(row, context, editor.tools).step);
}

void press(Voxmere::EditorController& editor, const std::string& key, const VoxmereScene::Cell& cursor)
{
    press(editor, *VoxmereEditing::ToolTable::forKey(key), key, cursor);
}

// The block stands at cells 6 to 69, 0 to 63, 0 to 63, its box marked from 6,0,0 to the far corner. Each
// iteration reshapes it with the key (j lifts it and the placement puts it down 5 cells on along x) and draws the
// frame; then takes the step back and draws again. Each half is timed on its own.
void reshapeAndUndo(benchmark::State& state, const std::string& key)
{
    const VoxmereTesting::CoutToFile trace { "ReshapeFrameBenchmark.stdout.txt" };
    auto& controller = VoxmereTesting::realEditor();
    auto& editor = *controller.editorController;
    constexpr int side = 64;
    const VoxmereScene::Cell far { 6 + side - 1, side - 1, side - 1 };
    VoxmereTesting::toggleBlock(editor, 6, side);
    controller.doStep();
    for (auto _ : state) {
        state.PauseTiming();
        const auto before = editor.sceneEditor->scene().cubes();
        editor.tools.boxes.markCorner({ 6, 0, 0 });
        state.ResumeTiming();
        if (key == "j") {
            press(editor, key, far);
            press(editor, VoxmereEditing::ToolTable::placement(), "", { 11, 0, 0 });
        } else {
            press(editor, key, far);
        }
        controller.doStep();
        state.PauseTiming();
        if (editor.sceneEditor->scene().size() != before.size() || editor.sceneEditor->scene().cubes() == before) {
            state.SkipWithError("the key did not move the block's cubes");
            break;
        }
        state.ResumeTiming();
        VoxmereTesting::undoAndDraw(state, controller);
        state.PauseTiming();
        if (editor.sceneEditor->scene().cubes() != before) {
            state.SkipWithError("the undo did not put every cube back");
            break;
        }
        state.ResumeTiming();
    }
    editor.tools.boxes.dropMark();
    VoxmereTesting::toggleBlock(editor, 6, side);
    controller.doStep();
}

// Argument 0: the key's step and its frame; 1: those, the undo and its frame.
void move64(benchmark::State& state) { reshapeAndUndo(state, "j"); }
void turn64(benchmark::State& state) { reshapeAndUndo(state, "t"); }
void flip64(benchmark::State& state) { reshapeAndUndo(state, "k"); }
BENCHMARK(move64)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(turn64)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(flip64)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A wall of 256 by 256 cubes at x = 6 facing the camera, its face pulled out by a cell and the frame that shows it.
void pull256(benchmark::State& state)
{
    const VoxmereTesting::CoutToFile trace { "ReshapeFrameBenchmark.stdout.txt" };
    auto& controller = VoxmereTesting::realEditor();
    auto& editor = *controller.editorController;
    constexpr int side = 256;
    for (int y = 0; y < side; y++) {
        for (int z = 0; z < side; z++) {
            editor.removeOrAddCubeAt(6, y, z, 200, 100, 50);
        }
    }
    controller.doStep();
    for (auto _ : state) {
        press(editor, "u", { 6, 0, 0 });
        controller.doStep();
        state.PauseTiming();
        if (editor.sceneEditor->scene().size() != 2 * side * side) {
            state.SkipWithError("the pull did not pull the whole face");
            break;
        }
        editor.sceneEditor->undo();
        controller.doStep();
        state.ResumeTiming();
    }
}
BENCHMARK(pull256)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
