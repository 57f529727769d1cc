#pragma once

#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace VoxmereEditing::Tools {

// The cells of a box that a placing command fills.
using BoxPlacement = std::function<std::vector<VoxmereScene::SceneChange>(const VoxmereScene::Scene&, const Box&,
                                                                          VoxmereScene::Color)>;

// A command that places the current colour, in the current model, in cells of the marked box, bounded by the cubes
// a fill may place: refused without a box, and for a box of more cells than that, the mirror image counted too. The
// name is the step's ("Fill"), the verb the refusal's ("fill").
ToolOutcome placeInBox(const ToolContext& context, const std::function<std::uint64_t(const Box&)>& cells,
                       const BoxPlacement& placement, const char* name, const char* verb);

} // namespace VoxmereEditing::Tools
