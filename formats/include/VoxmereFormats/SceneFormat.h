#pragma once

#include <VoxmereFormats/SceneReading.h>
#include <VoxmereScene/Scene.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// What a file of a format holds.
enum class SceneContent {
    // A scene that reads back as it was written.
    scene,
    // The scene's surface for other programs: only written.
    mesh,
    // A picture of the scene: drawn by the program that makes it, neither read nor written here.
    picture,
};

struct WrittenFile {
    std::filesystem::path path;
    std::string bytes;
};

struct SceneWriting {
    // The files a write makes, in the order to write them: a file that names another comes after it.
    std::vector<WrittenFile> files;
    // What the files could not take as it was in the scene.
    std::vector<std::string> notes;
    // What the files hold besides the cubes ("12 triangles, 1 materials"); empty for scene files.
    std::string summary;
};

// One file format, told apart by the file name's extension, in any case.
struct SceneFormat {
    using Reader = SceneReading (*)(std::string_view bytes);
    using Writer = SceneWriting (*)(const VoxmereScene::Scene& scene, const std::filesystem::path& path,
                                    std::span<const OtherPart> otherParts);

    // Lower case, with its dot.
    std::string_view extension;
    std::string_view name;
    // The line that says what the converter does with it.
    std::string_view about;
    SceneContent content;
    // Empty for formats that are only written.
    Reader reader;
    // Empty for pictures.
    Writer writer;

    bool readable() const { return reader != nullptr; }
    // Never throws: a file that cannot be read gives a reading that is not finished, with the reason as
    // its last note.
    SceneReading read(std::string_view bytes) const { return reader(bytes); }
    // The files that hold the scene as a file at path, with what a reading of this format kept besides the
    // scene (formats that keep nothing ignore it); throws when the scene cannot be written.
    SceneWriting write(const VoxmereScene::Scene& scene, const std::filesystem::path& path,
                       std::span<const OtherPart> otherParts = {}) const
    {
        return writer(scene, path, otherParts);
    }

    // Every format, scene files first, then meshes, then pictures.
    static std::span<const SceneFormat> all();
    // The format the path's extension names, or nullptr.
    static const SceneFormat* of(const std::filesystem::path& path);
};

} // namespace VoxmereFormats
