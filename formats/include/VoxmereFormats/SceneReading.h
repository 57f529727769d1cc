#pragma once

#include <VoxmereScene/Scene.h>

#include <string>
#include <vector>

namespace VoxmereFormats {

// A part of a file that is not the scene, as the file has it, for the file's writer to carry back.
struct OtherPart {
    // For a JSON scene, a member of the top-level object: its key and its value, each as written.
    std::string name;
    std::string text;
};

// What a reader took from a file, and what it could not take as written.
struct SceneReading {
    VoxmereScene::Scene scene;
    // One line for every entry that was skipped or changed, and for what ended the reading early.
    std::vector<std::string> notes;
    // False when an error ended the reading before the end, the scene holding what came before it, or when the
    // file holds no scene, whatever was taken from it.
    bool finished = true;
    // What the file holds besides the scene, in file order.
    std::vector<OtherPart> otherParts;

    // The scene is the file's, whole and as written.
    bool unchanged() const { return finished && notes.empty(); }
};

} // namespace VoxmereFormats
