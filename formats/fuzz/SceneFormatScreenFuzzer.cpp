// Files as they come from anywhere, looked at by each scene format's screen as the editor does before reading
// them: a file the screen refuses must be one whose reading would not take it whole either, so that no
// scene is ever turned away. Crashes, hangs and memory errors are findings.

#include <VoxmereFormats/SceneFormat.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const VoxmereFormats::SceneFormat& format : VoxmereFormats::SceneFormat::all()) {
        if (!format.readable()) {
            continue;
        }
        const bool refused = !format.screen(size, bytes.substr(0, VoxmereFormats::SceneFormat::startLength)).empty();
        if (refused && format.read(bytes).unchanged()) {
            std::abort();
        }
    }
    return 0;
}
