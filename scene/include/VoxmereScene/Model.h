#pragma once

#include <VoxmereScene/Cell.h>

#include <cstdint>
#include <string>

namespace VoxmereScene {

using ModelId = std::uint16_t;

// One of the figures a scene is made of: its cubes are the scene's cubes that name it. A model is moved as a
// whole by its translation and hidden or shown as a whole.
struct Model {
    // The model of a scene made or read without models of its own.
    static constexpr ModelId first = 0;

    ModelId id = first;
    std::string name;
    bool shown = true;
    // Where the model's cell (0, 0, 0) stands in the scene.
    Cell translation;

    friend bool operator==(const Model&, const Model&) = default;
};

} // namespace VoxmereScene
