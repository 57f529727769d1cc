#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The entry for a typed colour; the editor shows it and types the keys into it.
ToolOutcome openColorEntry(const ToolContext&, ToolState&) { return { .request = ToolRequest::openColorEntry }; }

} // namespace VoxmereEditing::Tools
