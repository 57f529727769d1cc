#include <VoxmereFormats/JsonSceneWriter.h>

#include <algorithm>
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
    return text + "}";
}

std::string JsonSceneWriter::write(std::span<const VoxmereScene::Cube> cubes)
{
    static constexpr std::string_view opening = "{\"cubes\": [";
    static constexpr std::string_view closing = "]}";
    // Written into room for the longest entries and cut to length after: a megabyte-long text for a big
    // scene is built in one pass, without a check and a growth for every character.
    std::string text(opening.size() + cubes.size() * longestEntry + closing.size(), '\0');
    char* end = text.data();
    end = std::copy(opening.begin(), opening.end(), end);
    for (const VoxmereScene::Cube& cube : cubes) {
        *end++ = '[';
        for (const int value : { cube.cell.x, cube.cell.y, cube.cell.z, int { cube.color.red },
                                 int { cube.color.green }, int { cube.color.blue } }) {
            end = appendNumber(end, value);
            *end++ = ',';
        }
        end[-1] = ']';
        *end++ = ',';
    }
    if (!cubes.empty()) {
        end--;
    }
    end = std::copy(closing.begin(), closing.end(), end);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

} // namespace VoxmereFormats
