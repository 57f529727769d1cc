#pragma once

#include <VoxmereScene/Cube.h>
#include <VoxmereFormats/SceneReading.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace VoxmereFormats {

// One entry of the text that places or removes a cube; index counts every element of "cubes".
struct JsonSceneEntry {
    int index = 0;
    VoxmereScene::Cube cube;
    // The cell holds a cube of an earlier entry, which this one removes.
    bool removes = false;
};

// The editor's scene text, {"cubes": [[x,y,z,red,green,blue],...]}, read as the editor always has: any
// JSON form, fractions truncated toward zero, booleans as 1 and 0, colour channels kept to their low 8 bits,
// an entry for a cell that holds a cube removes it. An entry without six values, or with a value out of
// range, is skipped; an entry of the wrong kind ends the reading, keeping what came before. Every entry
// that is not taken as written gets a note.
class JsonSceneReader {
public:
    using EntryTaken = std::function<void(const JsonSceneEntry&)>;

    // Reads quietly: what goes wrong is only in the notes.
    JsonSceneReader() = default;
    // Writes the editor's loading output to the log as it reads: the text and every element as parsed, the
    // messages for skipped entries and errors, and a line for every entry that loading changes. The lines go out
    // in large writes, each flushed, and all before the taker is called and before the reading returns.
    explicit JsonSceneReader(std::ostream& log);

    // Never throws. entryTaken, when given, is called for every entry that places or removes, in order,
    // before the reading's scene takes it; what it throws ends the reading like a bad entry.
    SceneReading read(std::string_view text, const EntryTaken& entryTaken = {}) const;

private:
    std::ostream* log = nullptr;
};

} // namespace VoxmereFormats
