#pragma once

#include <VoxmereScene/SceneChange.h>

#include <cstddef>
#include <optional>
#include <string>

namespace Voxmere {

// What undoing or redoing a step does, as the editor says it: "Undo placement at 6,0,0", "Redo 256 changes".
// The change is the step's only one, as the undo or redo makes it; none for a step of another size.
std::string stepText(std::size_t changes, const std::optional<VoxmereScene::SceneChange>& only, bool undoing);

} // namespace Voxmere
