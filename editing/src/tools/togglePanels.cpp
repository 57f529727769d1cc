#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome togglePanels(const ToolContext&, ToolState&) { return { .request = ToolRequest::togglePanels }; }

} // namespace VoxmereEditing::Tools
