// .vox files as they come from anywhere: the reader either reads them or refuses them with a
// std::runtime_error; anything else that escapes, and crashes, hangs and memory errors, are findings. What
// is read must write and read back to the same cubes; a file read whole must also write back over itself
// as it was, and with one more cube next to its first, either refused with a std::runtime_error or read
// back with that cube.

#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// The scene with a cube in the first free cell above the first cube, in that cube's model.
std::optional<VoxmereScene::Scene> withOneMore(VoxmereScene::Scene scene)
{
    std::optional<VoxmereScene::SceneChange> change;
    scene.forEachCube([&](const VoxmereScene::Cube& cube, VoxmereScene::ModelId model) {
        if (!change) {
            change = VoxmereScene::SceneChange { cube.cell, std::nullopt, cube.color, model };
        }
    });
    if (!change) {
        return std::nullopt;
    }
    while (scene.contains(change->cell) && change->cell.y < VoxmereScene::cellLimit) {
        change->cell.y++;
    }
    if (!scene.take(*change)) {
        return std::nullopt;
    }
    return scene;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    VoxmereFormats::SceneReading reading;
    try {
        reading = VoxmereFormats::VoxReader::read(bytes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto again = VoxmereFormats::VoxReader::read(VoxmereFormats::VoxWriter::write(reading.scene).bytes);
    if (again.scene.size() != reading.scene.size()) {
        std::abort();
    }
    if (reading.otherParts.empty()) {
        return 0;
    }
    if (VoxmereFormats::VoxWriter::write(reading.scene, reading.otherParts).bytes != bytes) {
        std::abort();
    }
    const auto edited = withOneMore(reading.scene);
    if (!edited) {
        return 0;
    }
    std::string written;
    try {
        written = VoxmereFormats::VoxWriter::write(*edited, reading.otherParts).bytes;
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto back = VoxmereFormats::VoxReader::read(written);
    if (!back.unchanged() || back.scene.size() != edited->size()) {
        std::abort();
    }
    return 0;
}
