#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome toggleCornerShading(const ToolContext&, ToolState&)
{
    return { .request = ToolRequest::toggleCornerShading };
}

} // namespace VoxmereEditing::Tools
