#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The frame drawn next, saved without the cursor.
ToolOutcome picture(const ToolContext&, ToolState&) { return { .request = ToolRequest::picture }; }

} // namespace VoxmereEditing::Tools
