#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome toggleGrid(const ToolContext&, ToolState&) { return { .request = ToolRequest::toggleGrid }; }

} // namespace VoxmereEditing::Tools
