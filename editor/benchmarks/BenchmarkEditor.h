#pragma once

#include <Voxmere/EditorController.h>
#include <Voxmere/MainGameController.h>

#include <VoxmereEditing/ToolTable.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace VoxmereTesting {

// The real editor past its first frame, with its IO system and OpenGL renderer (run it under
// scripts/with-display.sh). The IO stack lasts until the process ends (the IO system and its renderer hold
// each other).
inline Voxmere::MainGameController& realEditor()
{
    static auto* controller = [] {
        auto* made = new std::shared_ptr<Voxmere::MainGameController>(std::make_shared<Voxmere::MainGameController>());
        (*made)->start();
        (*made)->switchToEditorState();
        (*made)->doStep();
        return made;
    }();
    return **controller;
}

// Takes the editor's latest step back and draws the frame after it, timed only for argument 1 of the benchmark.
inline void undoAndDraw(benchmark::State& state, Voxmere::MainGameController& controller)
{
    if (state.range(0) != 1) {
        state.PauseTiming();
    }
    controller.editorController->sceneEditor->undo();
    controller.doStep();
    if (state.range(0) != 1) {
        state.ResumeTiming();
    }
}

// Places the cubes of a side by side by side block from cell (firstX, 0, 0) on, in colours that change from
// cube to cube, or removes them again.
inline void toggleBlock(Voxmere::EditorController& editor, int firstX, int side)
{
    int index = 0;
    for (int x = firstX; x < firstX + side; x++) {
        for (int y = 0; y < side; y++) {
            for (int z = 0; z < side; z++, index++) {
                editor.removeOrAddCubeAt(x, y, z, index % 2 * 255, index % 3 * 127, 255);
            }
        }
    }
}

// The key's row run with the cursor in the cell, in the current colour and the box marked, as the editor runs it
// when the key goes down there, and its step applied.
inline void runKeyAt(Voxmere::EditorController& editor, const std::string& key, const VoxmereScene::Cell& cursor)
{
    VoxmereEditing::ToolContext context(editor.sceneEditor->scene(), cursor);
    context.color = editor.cursorColor();
    context.box = editor.tools.boxes.box(cursor);
    editor.sceneEditor->apply(
        VoxmereEditing::ToolTable::run(*VoxmereEditing::ToolTable::forKey(key), context, editor.tools).step);
}

} // namespace VoxmereTesting
