#pragma once

#include <VostrelCommonTraits/Image.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace Voxmere {

// Pictures saved as numbered PNG files beside a base name: for /home/me/castle the first free one of
// castle-1.png, castle-2.png, ... A file that exists is never written over, even one made by another program
// meanwhile, and a picture appears under its name only once it has been written whole and synced: it is
// written to a hidden file beside (.castle.png.tmp-PID-N), checked and then renamed. A picture that fails
// leaves nothing, and the hidden files that killed editors left are removed when the pictures are set up.
class PictureFiles {
public:
    explicit PictureFiles(std::filesystem::path base);

    // The path the picture was saved to; throws std::runtime_error "Cannot save the picture <path>: <reason>".
    std::filesystem::path save(std::shared_ptr<VostrelEngine::CommonTraits::Image> image);

private:
    std::optional<std::filesystem::path> nextFreeName();

    std::filesystem::path base;
    int nextNumber = 1;
};

} // namespace Voxmere
