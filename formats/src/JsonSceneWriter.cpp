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
    std::string text = "{\"cubes\": [";
    bool first = true;
    for (const Cube& cube : scene.cubes()) {
        text += first ? "[" : ",[";
        first = false;
        for (const int value : { cube.cell.x, cube.cell.y, cube.cell.z, int { cube.color.red },
                                 int { cube.color.green }, int { cube.color.blue } }) {
            appendNumber(text, value);
            text += ',';
        }
        text.back() = ']';
    }
    return text + "]}";
}

} // namespace VoxmereFormats
