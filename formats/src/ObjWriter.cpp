#include <VoxmereFormats/ObjWriter.h>

#include "MaterialName.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <set>

namespace VoxmereFormats {

namespace {

    constexpr std::array<std::array<int, 3>, 6> normals {
        { { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, -1, 0 }, { 0, 0, 1 }, { 0, 0, -1 } }
    };

    // OBJ counts from 1.
    std::size_t normalNumber(const std::array<int, 3>& normal)
    {
        for (std::size_t index = 0; index < normals.size(); index++) {
            if (normals[index] == normal) {
                return index + 1;
            }
        }
        // A normal that is none of the six axis directions gets number 1.
        return 1;
    }

    void appendNumber(std::string& text, long long value)
    {
        // A 64-bit number takes at most 20 characters with its sign; to_chars writes no
        // terminator, so its end pointer bounds the append.
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    std::string channel(std::uint8_t value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.6f", value / 255.0);
        return text;
    }

    bool isControl(char character)
    {
        const auto byte = static_cast<unsigned char>(character);
        return byte < 0x20 || byte == 0x7f;
    }

    // The name with its control characters as C escapes (\n, \x1b), for a message on one line.
    std::string shown(const std::string& name)
    {
        std::string text;
        for (const char character : name) {
            if (character == '\n') {
                text += "\\n";
            } else if (isControl(character)) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(character));
                text += escape;
            } else {
                text += character;
            }
        }
        return text;
    }

    // A line of OBJ text ends at a line end, and its readers skip the white space before a name: such names
    // would split the mtllib line or name another file, and OBJ has no way to escape them.
    void checkNameFitsItsLine(const std::string& mtlName)
    {
        if (mtlName.empty() || mtlName.front() == ' ' || std::any_of(mtlName.begin(), mtlName.end(), isControl)) {
            VostrelCore::Utils::throwRuntimeException("the material library \"" + shown(mtlName)
                                                      + "\" cannot be named in an OBJ file: its name must not be "
                                                        "empty, start with a space or hold a control character");
        }
    }

    // Readers take an object's name up to the first white space.
    std::string objectName(std::string name)
    {
        std::replace_if(
            name.begin(), name.end(), [](char character) { return character == ' ' || isControl(character); }, '_');
        return name;
    }

    // The mesh's faces, numbering its vertices on from vertices, and a material for each of its colours not yet
    // described; the vertices written in all.
    std::size_t appendParts(ObjFiles& files, const Mesh& mesh, std::size_t vertices, std::set<std::uint32_t>& described)
    {
        for (const MeshPart& part : mesh.parts) {
            const std::string name = materialName(part.color);
            if (described.insert(part.color.rgb()).second) {
                files.mtl += "newmtl " + name + "\nKd " + channel(part.color.red) + " " + channel(part.color.green)
                             + " " + channel(part.color.blue) + "\n\n";
            }
            files.obj += "usemtl " + name + "\n";
            for (const Face& face : part.faces) {
                for (const auto& corner : face.corners) {
                    files.obj += "v";
                    for (const int value : corner) {
                        files.obj += ' ';
                        appendNumber(files.obj, value);
                    }
                    files.obj += '\n';
                }
                const std::size_t normal = normalNumber(face.normal);
                for (const auto& triangle :
                     { std::array<std::size_t, 3> { 1, 2, 3 }, std::array<std::size_t, 3> { 1, 3, 4 } }) {
                    files.obj += "f";
                    for (const std::size_t corner : triangle) {
                        files.obj += ' ';
                        appendNumber(files.obj, static_cast<long long>(vertices + corner));
                        files.obj += "//";
                        appendNumber(files.obj, static_cast<long long>(normal));
                    }
                    files.obj += '\n';
                }
                vertices += 4;
            }
        }
        return vertices;
    }

} // namespace

ObjFiles ObjWriter::write(std::span<const ModelMesh> models, const std::string& mtlName)
{
    checkNameFitsItsLine(mtlName);
    ObjFiles files;
    std::size_t faces = 0;
    for (const ModelMesh& model : models) {
        faces += model.mesh.faceCount();
    }
    // A face takes four vertex lines and two triangle lines, some 120 characters for a big scene.
    files.obj.reserve(128 * faces + 256);
    files.obj += "# Voxmere scene: " + std::to_string(2 * faces) + " triangles\nmtllib " + mtlName + "\n";
    for (const auto& normal : normals) {
        files.obj += "vn " + std::to_string(normal[0]) + " " + std::to_string(normal[1]) + " "
                     + std::to_string(normal[2]) + "\n";
    }
    std::size_t vertices = 0;
    std::set<std::uint32_t> described;
    for (const ModelMesh& model : models) {
        files.obj += "o " + objectName(model.name) + "\n";
        vertices = appendParts(files, model.mesh, vertices, described);
    }
    return files;
}

} // namespace VoxmereFormats
