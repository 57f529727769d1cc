#pragma once

#include <VoxmereScene/Model.h>

#include <cstddef>
#include <optional>

namespace VoxmereScene {

// What one edit does to one model as a whole: the model before and after, none for a model the scene does not
// hold. Adding a model has none before, removing it none after, hiding or renaming it both. The position is where
// in the scene's order of models it stands, or is put.
struct ModelChange {
    std::size_t position = 0;
    std::optional<Model> before;
    std::optional<Model> after;

    // The change that takes this one back.
    ModelChange reversed() const { return { position, after, before }; }

    friend bool operator==(const ModelChange&, const ModelChange&) = default;
};

} // namespace VoxmereScene
