#pragma once

#include <VoxmereScene/Scene.h>

#include <string>
#include <vector>

namespace VoxmereFormats {

// What a reader took from a file, and what it could not take as written.
struct SceneReading {
    VoxmereScene::Scene scene;
    // One line for every entry that was skipped or changed, and for what ended the reading early.
    std::vector<std::string> notes;
    // False when an error ended the reading before the end; the scene holds what came before it.
    bool finished = true;

    // The scene is the file's, whole and as written.
    bool unchanged() const { return finished && notes.empty(); }
};

} // namespace VoxmereFormats
