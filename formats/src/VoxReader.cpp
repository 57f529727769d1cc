#include <VoxmereFormats/VoxReader.h>

#include "VoxFileParser.h"
#include "VoxScenePlacer.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace VoxmereFormats {

using VostrelCore::Utils::throwRuntimeException;

SceneReading VoxReader::read(std::string_view bytes)
{
    try {
        const VoxFile file = VoxFileParser::parse(bytes);
        VoxPlacing placing = VoxScenePlacer::place(file);
        if (placing.keepable) {
            // The writer finds the objects again in the file's own bytes, and keeps the rest as it was.
            placing.reading.otherParts.push_back({ std::string(keptFile), std::string(bytes) });
        }
        return std::move(placing.reading);
    } catch (const std::runtime_error& error) {
        throwRuntimeException(std::string("Not a readable .vox file: ") + error.what());
    }
}

} // namespace VoxmereFormats
