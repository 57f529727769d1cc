#pragma once

#include <optional>
#include <string>
#include <string_view>

// The image size that a PNG file states in its first chunk, read without decoding any pixel.
class PNGHeader {
public:
    // The size in the first 24 bytes of a PNG; nothing when they are not the start of one.
    static std::optional<PNGHeader> read(std::string_view bytes);
    // The same for the start of a file; nothing when it cannot be read.
    static std::optional<PNGHeader> readFile(const std::string& path);

    long long width;
    long long height;
};
