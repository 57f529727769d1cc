#include <VoxmereFormats/JsonSceneWriter.h>

#include "JsonSceneModels.h"
#include "writeSceneEntry.h"

#include <string_view>

namespace VoxmereFormats {

std::string JsonSceneWriter::write(const VoxmereScene::Scene& scene) { return write(scene, {}); }

std::string JsonSceneWriter::write(const VoxmereScene::Scene& scene, std::span<const OtherPart> otherMembers)
{
    std::string text = write(scene.cubes());
    const std::string models = JsonSceneModels::write(scene);
    if (models.empty() && otherMembers.empty()) {
        return text;
    }
    text.pop_back();
    text += models;
    for (const OtherPart& member : otherMembers) {
        text += ", " + member.name + ": " + member.text;
    }
    text += '}';
    return text;
}

std::string JsonSceneWriter::write(std::span<const VoxmereScene::Cube> cubes)
{
    static constexpr std::string_view opening = "{\"cubes\": [";
    static constexpr std::string_view closing = "]}";
    // Each entry is made in a buffer and appended to room reserved for the longest entries: a megabyte-long
    // text for a big scene is built in one pass, and only the pages it fills are touched.
    std::string text;
    text.reserve(opening.size() + cubes.size() * (longestSceneEntry + 1) + closing.size());
    text += opening;
    for (const VoxmereScene::Cube& cube : cubes) {
        char entry[longestSceneEntry + 1];
        char* end = writeSceneEntry(entry, cube);
        *end++ = ',';
        text.append(entry, end);
    }
    if (!cubes.empty()) {
        text.pop_back();
    }
    text += closing;
    return text;
}

} // namespace VoxmereFormats
