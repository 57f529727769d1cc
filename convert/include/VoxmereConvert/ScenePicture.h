#pragma once

#include <VoxmereScene/Scene.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace VoxmereConvert {

// Draws a scene with the editor's cubes, face shading and corner shading (unless VOXMERE_AO is "off"), on black,
// so that the whole of its box shows, and writes the frame as a PNG. Needs an X display: the frame is drawn in a
// window.
class ScenePicture {
public:
    // Where the camera stands: front looks along +x as the editor's starting view does (+z to the right), back
    // along -x, left along +z, right along -z, top straight down (+x up, +z to the right), iso down the diagonal
    // from above the corner of greatest x, y and z.
    enum class View { front, back, left, right, top, iso };

    struct Options {
        View view = View::iso;
        int width = 1024;
        int height = 576;
    };

    static constexpr int smallestSide = 16;
    static constexpr int largestSide = 4096;

    static std::optional<View> viewNamed(std::string_view name);
    // "WIDTHxHEIGHT", each side from smallestSide to largestSide; nothing else.
    static bool readSize(std::string_view text, Options& options);

    // Throws when there is no X display or the file cannot be written; the file is replaced whole or not at all.
    static void write(const VoxmereScene::Scene& scene, const std::filesystem::path& path, const Options& options);
};

} // namespace VoxmereConvert
