#include <VoxmereFormats/JsonSceneWriter.h>

#include <charconv>

namespace VoxmereFormats {

namespace {

void appendNumber(std::string& text, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

} // namespace

std::string JsonSceneWriter::write(const Scene& scene)
{
    return write(scene.cubes());
}

std::string JsonSceneWriter::write(std::span<const Cube> cubes)
{
    std::string text = "{\"cubes\": [";
    // Room for entries of small cells and colours, most scenes whole, without a growth for every few cubes.
    text.reserve(text.size() + cubes.size() * 24 + 2);
    bool first = true;
    for (const Cube& cube : cubes) {
        text += first ? "[" : ",[";
        first = false;
        for (const int value : { cube.cell.x, cube.cell.y, cube.cell.z, int { cube.color.red },
                                 int { cube.color.green }, int { cube.color.blue } }) {
            appendNumber(text, value);
            text += ',';
        }
        text.back() = ']';
    }
    text += "]}";
    return text;
}

} // namespace VoxmereFormats
