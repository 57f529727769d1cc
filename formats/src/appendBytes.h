#pragma once

#include <cstring>
#include <string>

namespace VoxmereFormats {

// Appends the value's bytes as the machine holds them: little-endian on every machine the program is built for,
// which is what the binary mesh formats want.
template <typename T> void appendBytes(std::string& buffer, T value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    buffer.append(bytes, sizeof value);
}

} // namespace VoxmereFormats
