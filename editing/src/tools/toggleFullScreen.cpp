#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome toggleFullScreen(const ToolContext&, ToolState&) { return { .request = ToolRequest::toggleFullScreen }; }

} // namespace VoxmereEditing::Tools
