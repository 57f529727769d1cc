#pragma once

#include "VoxFile.h"

#include <string>
#include <string_view>

namespace VoxmereFormats {

// Reads the chunks of a .vox file into a VoxFile. Every size, count, index and text is checked against the
// file and its chunks; a file that does not fit is refused with a std::runtime_error that says where.
class VoxFileParser {
public:
    static VoxFile parse(std::string_view bytes);
    // A transform frame's translation and rotation, each the identity when the frame has none.
    static Placement placementOf(const AttributeList& frame, const std::string& where);
};

} // namespace VoxmereFormats
