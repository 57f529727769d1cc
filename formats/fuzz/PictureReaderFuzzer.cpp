// PNG pictures as they come from anywhere: the reader either turns them into cubes or refuses them with a
// std::runtime_error; anything else that escapes, and crashes, hangs and memory errors, are findings. Every cube
// stands inside the largest picture.

#include <VoxmereFormats/PictureReader.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    VoxmereFormats::SceneReading reading;
    try {
        reading = VoxmereFormats::PictureReader::read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const VoxmereScene::Cube& cube : reading.scene.cubes()) {
        if (cube.cell.x < 0 || cube.cell.x >= 4096 || cube.cell.y < 0 || cube.cell.y >= 4096 || cube.cell.z != 0) {
            std::abort();
        }
    }
    return 0;
}
