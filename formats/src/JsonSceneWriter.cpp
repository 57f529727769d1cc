#include <VoxmereFormats/JsonSceneWriter.h>

#include <charconv>
#include <string_view>

namespace VoxmereFormats {

namespace {

    // The longest entry: three cell numbers of at most 11 characters, three channels of at most 3, their five
    // commas, the brackets and the comma after it.
    constexpr std::size_t longestEntry = 3 * 11 + 3 * 3 + 5 + 2 + 1;

    char* appendNumber(char* end, int value) { return std::to_chars(end, end + 11, value).ptr; }

} // namespace

std::string JsonSceneWriter::write(const VoxmereScene::Scene& scene) { return write(scene.cubes()); }

std::string JsonSceneWriter::write(const VoxmereScene::Scene& scene, std::span<const OtherPart> otherMembers)
{
    std::string text = write(scene);
    text.pop_back();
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
    text.reserve(opening.size() + cubes.size() * longestEntry + closing.size());
    text += opening;
    for (const VoxmereScene::Cube& cube : cubes) {
        char entry[longestEntry];
        char* end = entry;
        *end++ = '[';
        for (const int value : { cube.cell.x, cube.cell.y, cube.cell.z, int { cube.color.red },
                                 int { cube.color.green }, int { cube.color.blue } }) {
            end = appendNumber(end, value);
            *end++ = ',';
        }
        end[-1] = ']';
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
