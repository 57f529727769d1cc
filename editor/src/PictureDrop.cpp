#include <Voxmere/PictureDrop.h>

#include <Voxmere/EditorController.h>

#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereStorage/readRegularFile.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

namespace Voxmere {

namespace {

    const VoxmereFormats::SceneFormat* pictureFormat(const std::filesystem::path& path)
    {
        const VoxmereFormats::SceneFormat* format = VoxmereFormats::SceneFormat::of(path);
        return format && format->content == VoxmereFormats::SceneContent::picture && format->readable() ? format
                                                                                                        : nullptr;
    }

    // Why the file gives no cubes; empty when the reading gave some.
    std::string refusalOf(const std::filesystem::path& path, VoxmereFormats::SceneReading& reading)
    {
        std::string bytes;
        struct stat status { };
        const VoxmereFormats::SceneFormat& format = *pictureFormat(path);
        if (const int error
            = VoxmereStorage::readRegularFile(path, bytes, status, VoxmereFormats::SceneFormat::sizeLimit)) {
            return error == EISDIR ? "not a file" : std::strerror(error);
        }
        if (std::string refusal = format.screen(bytes.size(), std::string_view(bytes).substr(0, format.startLength));
            !refusal.empty()) {
            return refusal;
        }
        reading = format.read(bytes);
        if (!reading.finished) {
            return reading.notes.empty() ? "not read whole" : reading.notes.back();
        }
        return reading.scene.empty() ? "no pixel in it is at least half opaque" : "";
    }

} // namespace

bool PictureDrop::isPicture(const std::filesystem::path& path) { return pictureFormat(path) != nullptr; }

bool PictureDrop::place(EditorController& editor, const std::filesystem::path& path, std::ostream& output,
                        std::ostream& errors)
{
    VoxmereFormats::SceneReading reading;
    std::string refusal = refusalOf(path, reading);
    const std::string name = path.stem().string();
    if (refusal.empty()) {
        refusal = editor.placeNewModel(name, reading.scene.cubes());
    }
    if (!refusal.empty()) {
        errors << "Cannot place " << path.string() << ": " << refusal << std::endl;
        return false;
    }
    const auto& models = editor.sceneEditor->scene().models();
    output << "Placed " << path.string() << " as model " << models.size() << "/" << models.size() << " " << name << ": "
           << reading.scene.size() << " cubes" << std::endl;
    return true;
}

} // namespace Voxmere
