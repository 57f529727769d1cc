#include <VoxmereFormats/PlyWriter.h>

#include "appendBytes.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <charconv>
#include <limits>

namespace VoxmereFormats {

namespace {

    using Point = std::array<std::int64_t, 3>;

    constexpr std::array<std::array<std::int32_t, 3>, 2> triangles { { { 0, 1, 2 }, { 0, 2, 3 } } };

    std::string header(const Mesh& mesh, bool ascii)
    {
        return std::string("ply\nformat ") + (ascii ? "ascii" : "binary_little_endian")
               + " 1.0\ncomment Voxmere scene\nelement vertex " + std::to_string(4 * mesh.faceCount())
               + "\nproperty float x\nproperty float y\nproperty float z\n"
                 "property uchar red\nproperty uchar green\nproperty uchar blue\nelement face "
               + std::to_string(mesh.triangleCount()) + "\nproperty list uchar int vertex_indices\nend_header\n";
    }

    void appendNumber(std::string& text, std::int64_t value, char after)
    {
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        text += after;
    }

    // Every face's four corners, moved by shift, then its two triangles, which name them from the face's first.
    template <typename Corner, typename Triangle>
    void writeFaces(const Mesh& mesh, const Point& shift, Corner corner, Triangle triangle)
    {
        for (const MeshPart& part : mesh.parts) {
            for (const Face& face : part.faces) {
                for (const auto& point : face.corners) {
                    corner(Point { point[0] + shift[0], point[1] + shift[1], point[2] + shift[2] }, part.color);
                }
            }
        }
        std::int32_t first = 0;
        for (std::size_t face = 0; face < mesh.faceCount(); face++, first += 4) {
            for (const auto& corners : triangles) {
                triangle(first, corners);
            }
        }
    }

} // namespace

std::string PlyWriter::write(const Mesh& mesh, bool ascii, const Point& shift)
{
    // The triangles name their corners by int.
    if (mesh.faceCount() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 4)) {
        VostrelCore::Utils::throwRuntimeException("a PLY file names at most 2147483647 corners, and the scene has "
                                                  + std::to_string(4 * mesh.faceCount()));
    }
    std::string bytes = header(mesh, ascii);
    if (ascii) {
        writeFaces(
            mesh, shift,
            [&](const Point& point, VoxmereScene::Color color) {
                for (const std::int64_t value : point) {
                    appendNumber(bytes, value, ' ');
                }
                appendNumber(bytes, color.red, ' ');
                appendNumber(bytes, color.green, ' ');
                appendNumber(bytes, color.blue, '\n');
            },
            [&](std::int32_t first, const std::array<std::int32_t, 3>& corners) {
                bytes += "3 ";
                appendNumber(bytes, first + corners[0], ' ');
                appendNumber(bytes, first + corners[1], ' ');
                appendNumber(bytes, first + corners[2], '\n');
            });
        return bytes;
    }
    bytes.reserve(bytes.size() + mesh.faceCount() * (4 * 15 + 2 * 13));
    writeFaces(
        mesh, shift,
        [&](const Point& point, VoxmereScene::Color color) {
            for (const std::int64_t value : point) {
                appendBytes(bytes, static_cast<float>(value));
            }
            for (const std::uint8_t channel : { color.red, color.green, color.blue }) {
                appendBytes(bytes, channel);
            }
        },
        [&](std::int32_t first, const std::array<std::int32_t, 3>& corners) {
            appendBytes(bytes, std::uint8_t { 3 });
            for (const std::int32_t corner : corners) {
                appendBytes(bytes, first + corner);
            }
        });
    return bytes;
}

} // namespace VoxmereFormats
