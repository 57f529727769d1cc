#pragma once

#include <VoxmereScene/Scene.h>

#include <filesystem>

namespace VoxmereConvert {

// Draws a scene with the editor's cubes and face shading, from above a corner of its box so that the whole
// box shows, on black, and writes the frame as a PNG. Needs an X display: the frame is drawn in a window.
class ScenePicture {
public:
    static constexpr int width = 1024;
    static constexpr int height = 576;

    // Throws when there is no X display or the file cannot be written; the file is replaced whole or not at all.
    static void write(const VoxmereScene::Scene& scene, const std::filesystem::path& path);
};

} // namespace VoxmereConvert
