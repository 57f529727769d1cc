// Scene texts as they come from anywhere: the reader never throws, reads the same with a log as without, and
// what it reads, written back with the members it kept, reads again to the same cubes and members and is written
// again the same, models included. Crashes, hangs and memory errors are findings.

#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const VoxmereFormats::JsonSceneReader reader;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto reading = reader.read(text);
    std::ostringstream log;
    const auto logged = VoxmereFormats::JsonSceneReader(log).read(text);
    if (logged.scene.cubes() != reading.scene.cubes() || logged.notes != reading.notes
        || logged.finished != reading.finished) {
        std::abort();
    }
    if (!reading.finished) {
        return 0;
    }
    const std::string written = VoxmereFormats::JsonSceneWriter::write(reading.scene, reading.otherParts);
    const auto again = reader.read(written);
    if (!again.finished || again.scene.cubes() != reading.scene.cubes()
        || VoxmereFormats::JsonSceneWriter::write(again.scene, again.otherParts) != written
        || again.otherParts.size() != reading.otherParts.size()) {
        std::abort();
    }
    return 0;
}
