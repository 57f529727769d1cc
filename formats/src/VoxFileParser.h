#pragma once

#include "VoxFile.h"

#include <string_view>

namespace VoxmereFormats {

// Reads the chunks of a .vox file into a VoxFile. Every size, count, index and text is checked against the
// file and its chunks; a file that does not fit is refused with a std::runtime_error that says where.
class VoxFileParser {
public:
    static VoxFile parse(std::string_view bytes);
};

} // namespace VoxmereFormats
