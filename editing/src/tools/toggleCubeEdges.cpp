#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome toggleCubeEdges(const ToolContext&, ToolState&) { return { .request = ToolRequest::toggleCubeEdges }; }

} // namespace VoxmereEditing::Tools
