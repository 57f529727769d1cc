#pragma once

#include <VoxmereScene/Camera.h>

#include <optional>
#include <string>
#include <string_view>

namespace VoxmereFormats {

// Where the editor's camera was, kept in a scene text's member of its own, "camera":
// {"view": "orbit", "position": [x, y, z], "direction": [x, y, z]}, the view "fly" or "orbit" and the direction
// of any length but zero. The editor's other members and a .vox file know nothing of it.
class CameraMember {
public:
    struct Kept {
        VoxmereScene::Camera camera;
        bool orbit = false;
    };

    // The member's key as the scene text writes it.
    static constexpr std::string_view key = "\"camera\"";

    static std::string write(const Kept& kept);
    // None for a value of another shape, which a file may hold for a program of its own.
    static std::optional<Kept> read(std::string_view value);
};

} // namespace VoxmereFormats
