// Camera members as a scene file may hold them: reading never throws, and a camera read, written and read again
// is the same camera. Crashes, hangs and memory errors are findings.

#include <VoxmereFormats/CameraMember.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const auto kept = VoxmereFormats::CameraMember::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!kept) {
        return 0;
    }
    const auto again = VoxmereFormats::CameraMember::read(VoxmereFormats::CameraMember::write(*kept));
    if (!again || again->orbit != kept->orbit || again->camera.position != kept->camera.position
        || std::abs(again->camera.pitch - kept->camera.pitch) > 0.01f) {
        std::abort();
    }
    return 0;
}
