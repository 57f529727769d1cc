#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome undo(const ToolContext&, ToolState&) { return { .request = ToolRequest::undo }; }

} // namespace VoxmereEditing::Tools
