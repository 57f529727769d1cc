// .qb files as they come from anywhere: the reader either reads them or refuses them with a
// std::runtime_error; anything else that escapes, and crashes, hangs and memory errors, are findings. What
// is read must write and read back to the same cubes. Scenes are kept to 262,144 cubes, which a run takes well
// within its time with the sanitizers; the limit is checked the same way at any size.

#include <VoxmereFormats/QbReader.h>
#include <VoxmereFormats/QbWriter.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

constexpr std::int64_t mostCubes = 1 << 18;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    VoxmereFormats::SceneReading reading;
    try {
        reading
            = VoxmereFormats::QbReader::read(std::string_view(reinterpret_cast<const char*>(data), size), mostCubes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto again = VoxmereFormats::QbReader::read(VoxmereFormats::QbWriter::write(reading.scene).bytes, mostCubes);
    if (again.scene.size() != reading.scene.size() || again.scene.models().size() != reading.scene.models().size()) {
        std::abort();
    }
    for (const VoxmereScene::Cube& cube : reading.scene.cubes()) {
        const VoxmereScene::Cube* written = again.scene.cubeAt(cube.cell);
        if (!written || written->color != cube.color) {
            std::abort();
        }
    }
    return 0;
}
