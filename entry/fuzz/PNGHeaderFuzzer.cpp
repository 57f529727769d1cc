// Any bytes as the start of a self-check reference image: the size is read or refused, never more.
#include "PNGHeader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto header = PNGHeader::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (header && (header->width < 0 || header->height < 0 || header->width > 0xffffffffLL)) {
        __builtin_trap();
    }
    return 0;
}
