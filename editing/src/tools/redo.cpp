#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome redo(const ToolContext&, ToolState&) { return { .request = ToolRequest::redo }; }

} // namespace VoxmereEditing::Tools
