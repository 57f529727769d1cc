#include <VoxmereFormats/StlWriter.h>

#include "appendBytes.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <array>
#include <cstdint>
#include <limits>

namespace VoxmereFormats {

namespace {

    // Free text that must not start with "solid", which would mark a text STL.
    constexpr std::string_view header = "Voxmere scene, binary STL";
    constexpr std::size_t headerSize = 80;
    constexpr std::size_t triangleSize = 50;

    template <typename Value>
    void appendPoint(std::string& bytes, const std::array<Value, 3>& point, const std::array<std::int64_t, 3>& shift)
    {
        for (std::size_t axis = 0; axis < 3; axis++) {
            appendBytes(bytes, static_cast<float>(point[axis] + shift[axis]));
        }
    }

} // namespace

std::string StlWriter::write(const std::vector<Face>& faces, const std::array<std::int64_t, 3>& shift)
{
    const std::size_t triangles = 2 * faces.size();
    if (triangles > std::numeric_limits<std::uint32_t>::max()) {
        VostrelCore::Utils::throwRuntimeException("an STL file holds at most 4294967295 triangles, not "
                                                  + std::to_string(triangles));
    }
    std::string bytes(header);
    bytes.resize(headerSize, '\0');
    bytes.reserve(headerSize + 4 + triangleSize * triangles);
    appendBytes(bytes, static_cast<std::uint32_t>(triangles));
    for (const Face& face : faces) {
        // Counter-clockwise seen from outside, as STL wants them.
        for (const auto& triangle :
             { std::array<std::size_t, 3> { 0, 1, 2 }, std::array<std::size_t, 3> { 0, 2, 3 } }) {
            appendPoint(bytes, face.normal, {});
            for (const std::size_t corner : triangle) {
                appendPoint(bytes, face.corners[corner], shift);
            }
            appendBytes(bytes, std::uint16_t { 0 });
        }
    }
    return bytes;
}

} // namespace VoxmereFormats
