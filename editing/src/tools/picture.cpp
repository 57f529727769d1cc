#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The frame drawn next, saved without the cursor, and without the view aids unless asked for.
ToolOutcome picture(const ToolContext&, ToolState&) { return { .request = ToolRequest::picture }; }
ToolOutcome pictureWithViewAids(const ToolContext&, ToolState&)
{
    return { .request = ToolRequest::pictureWithViewAids };
}

} // namespace VoxmereEditing::Tools
