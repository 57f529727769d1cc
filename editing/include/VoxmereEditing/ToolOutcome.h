#pragma once

#include <VoxmereScene/ModelChange.h>
#include <VoxmereScene/SceneChange.h>

#include <string>
#include <vector>

namespace VoxmereEditing {

// What the editor does for the tool besides applying its step: the things that are the editor's, not the scene's.
enum class ToolRequest {
    none,
    undo,
    redo,
    toggleGrid,
    toggleCornerShading,
    toggleCubeEdges,
    toggleFullScreen,
    // Without the view aids; with them, as the window shows them.
    picture,
    pictureWithViewAids,
    help,
    openColorEntry,
    colorChanged,
    togglePanels
};

// What a tool did: a step for the scene editor, a line to print, a request to the editor.
struct ToolOutcome {
    std::vector<VoxmereScene::SceneChange> step = {};
    // A step of whole models instead, for a tool that changes no cube.
    std::vector<VoxmereScene::ModelChange> modelStep = {};
    // The step is an edit: it is mirrored, its colours are kept as the file keeps them. False for a tool that
    // changes no cube.
    bool edits = false;
    // Printed as it is; for an edit, when the step is empty.
    std::string line = {};
    // Printed instead of the step, which is dropped.
    std::string refusal = {};
    // For an edit: the line says "<name>: N changes", N counted with the mirror image.
    std::string name = {};
    // For an edit that is bounded: the refusal when the step, with its mirror image, places more than a fill may.
    std::string tooManyRefusal = {};
    ToolRequest request = ToolRequest::none;
};

} // namespace VoxmereEditing
