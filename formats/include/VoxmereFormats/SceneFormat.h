#pragma once

#include <VoxmereFormats/SceneReading.h>
#include <VoxmereScene/Scene.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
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
    // A picture of the scene: drawn by the program that makes it, not written here; a picture read is turned
    // into cubes, a pixel each.
    picture,
    // The scene's cells as pictures, one a layer: only written.
    layers,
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
    // Writes what the reading says as it reads to the trace, when given one and the format has one.
    using Reader = SceneReading (*)(std::string_view bytes, std::ostream* trace);
    using Writer = SceneWriting (*)(const VoxmereScene::Scene& scene, const std::filesystem::path& path,
                                    std::span<const OtherPart> otherParts);
    // Why a file of size bytes that starts with start (its first bytes, up to startLength) cannot be a file of
    // the format; empty when it may be one. Only what no reading could take is refused.
    using Screen = std::string (*)(std::uintmax_t size, std::string_view start);
    static constexpr std::size_t startLength = 4096;
    // Files of 1 GiB and more are refused by every screen: far more cubes than the editor can hold.
    static constexpr std::uintmax_t sizeLimit = std::uintmax_t { 1 } << 30;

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
    // Empty for formats that are only written.
    Screen screen = nullptr;
    // Text, which the editor's scene file ends with a line end.
    bool text = false;
    // A reading given a trace tells there what its notes say, in the trace's words, among the rest; otherwise
    // the notes are only in the reading.
    bool notesInTrace = false;
    // Colours go into a palette (VoxmereFormats::VoxPalette): a cube whose colour finds no room there is saved
    // in the nearest palette colour.
    bool palette = false;
    // The converter's option that picks this format instead of the first of its extension ("--ascii"); empty
    // for the first.
    std::string_view option = {};

    bool readable() const { return reader != nullptr; }
    // Never throws: a file that cannot be read gives a reading that is not finished, with the reason as
    // its last note.
    SceneReading read(std::string_view bytes, std::ostream* trace = nullptr) const { return reader(bytes, trace); }
    // The files that hold the scene as a file at path, with what a reading of this format kept besides the
    // scene (formats that keep nothing ignore it); throws when the scene cannot be written.
    SceneWriting write(const VoxmereScene::Scene& scene, const std::filesystem::path& path,
                       std::span<const OtherPart> otherParts = {}) const
    {
        return writer(scene, path, otherParts);
    }

    // Every format, scene files first, then meshes, then pictures.
    static std::span<const SceneFormat> all();
    // The format the path's extension names with the option (none: the first of the extension), or nullptr.
    static const SceneFormat* of(const std::filesystem::path& path, std::string_view option = {});
    // The format of the editor's scene file at path: its extension's, or the scene text when that names no
    // format of scene files.
    static const SceneFormat& ofSceneFile(const std::filesystem::path& path);
};

} // namespace VoxmereFormats
