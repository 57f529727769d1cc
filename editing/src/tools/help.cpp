#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome help(const ToolContext&, ToolState&) { return { .request = ToolRequest::help }; }

} // namespace VoxmereEditing::Tools
