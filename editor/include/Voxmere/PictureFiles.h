#pragma once

#include <VostrelCommonTraits/Image.h>

#include <filesystem>
#include <memory>

namespace Voxmere {

// Pictures saved as numbered PNG files beside a base name: for /home/me/castle the first free one of
// castle-1.png, castle-2.png, ... A file that exists is never written over, even one made by another program
// meanwhile, and a picture appears under its name only once it has been written whole.
class PictureFiles {
public:
    explicit PictureFiles(std::filesystem::path base);

    // The path the picture was saved to; throws std::runtime_error "Cannot save the picture <path>: <reason>".
    std::filesystem::path save(std::shared_ptr<VostrelEngine::CommonTraits::Image> image);

private:
    std::filesystem::path reserveFreeName();

    std::filesystem::path base;
    // Names below this one were taken at the last look.
    int nextNumber = 1;
};

} // namespace Voxmere
