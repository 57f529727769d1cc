#pragma once

#include <filesystem>
#include <ostream>

namespace Voxmere {

class EditorController;

// A picture dropped on the window: a cube for every pixel at least half opaque, upright in x-y as the converter
// turns a picture into cubes, placed as a new model named after the file, its bottom-left pixel at the cursor.
class PictureDrop {
public:
    // The path names a picture that the editor reads: .png, in any case.
    static bool isPicture(const std::filesystem::path& path);
    // Reads the picture and places it as one step of the history, saying "Placed PATH as model N/M NAME: C
    // cubes" on the output; a file that cannot be read, is no picture or has no pixel to place is refused on the
    // errors, "Cannot place PATH: REASON", and the scene stays as it was. False when refused.
    static bool place(EditorController& editor, const std::filesystem::path& path, std::ostream& output,
                      std::ostream& errors);
};

} // namespace Voxmere
