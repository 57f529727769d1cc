#pragma once

#include <filesystem>
#include <optional>

namespace VoxmereFormats {

// The file formats, told apart by the file name's extension, in any case.
enum class SceneFormat { json, vox, obj, glb, gltf };

std::optional<SceneFormat> sceneFormatOf(const std::filesystem::path& path);
// Formats that hold a scene to read back; the others are meshes for other programs.
bool isReadable(SceneFormat format);

} // namespace VoxmereFormats
