#include <VoxmereFormats/SceneFormat.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace VoxmereFormats {

std::optional<SceneFormat> sceneFormatOf(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    constexpr std::array<std::pair<const char*, SceneFormat>, 5> formats { {
        { ".json", SceneFormat::json },
        { ".vox", SceneFormat::vox },
        { ".obj", SceneFormat::obj },
        { ".glb", SceneFormat::glb },
        { ".gltf", SceneFormat::gltf },
    } };
    for (const auto& [name, format] : formats) {
        if (extension == name) {
            return format;
        }
    }
    return std::nullopt;
}

bool isReadable(SceneFormat format) { return format == SceneFormat::json || format == SceneFormat::vox; }

} // namespace VoxmereFormats
