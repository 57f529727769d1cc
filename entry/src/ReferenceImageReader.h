#pragma once

#include <VostrelCommonTraits/Image.h>

#include <future>
#include <memory>
#include <string>

namespace VoxmereTests {

// The self-check's reference image, read and decoded on a thread of its own while the first frames are drawn,
// so that the comparison does not wait for the decoding. Like reading it at the comparison, it decodes no pixel
// of a file whose PNG header states another size than the frame's.
class ReferenceImageReader {
public:
    // Starts reading the file at path for frames of frameWidth by frameHeight.
    ReferenceImageReader(std::string path, int frameWidth, int frameHeight);
    ReferenceImageReader(const ReferenceImageReader&) = delete;
    ReferenceImageReader& operator=(const ReferenceImageReader&) = delete;
    // Waits for the reading.
    ~ReferenceImageReader();

    // The reference to compare frame with (which may be null), as Voxmere::Factory::screenshotFromPath reads
    // it, throwing what it throws: the first call for a frame of the size given above takes the image read
    // beside the frames; any other call, or a header of another size, reads the file now.
    std::shared_ptr<VostrelEngine::CommonTraits::Image>
    imageForFrame(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& frame);

    // The file read now, as Voxmere::Factory::screenshotFromFile reads it.
    static std::shared_ptr<VostrelEngine::CommonTraits::Image> read(const std::string& path);

private:
    // Null for a file whose header states another size than the frames'.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> readBeside() const;

    std::string path;
    int frameWidth;
    int frameHeight;
    std::future<std::shared_ptr<VostrelEngine::CommonTraits::Image>> reading;
};

} // namespace VoxmereTests
