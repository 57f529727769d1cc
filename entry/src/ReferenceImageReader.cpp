#include "ReferenceImageReader.h"

#include "PNGHeader.h"

#include <Voxmere/Factory.h>

#include <SDL2/SDL_thread.h>

#include <utility>

namespace VoxmereTests {

using VostrelEngine::CommonTraits::Image;

ReferenceImageReader::ReferenceImageReader(std::string path, int frameWidth, int frameHeight)
    : path(std::move(path))
    , frameWidth(frameWidth)
    , frameHeight(frameHeight)
{
    reading = std::async(std::launch::async, [this] {
        // SDL keeps an error text for each thread that failed a call, and frees it by itself only at the end of
        // the threads it made.
        struct FreeSDLThreadData {
            ~FreeSDLThreadData() { SDL_TLSCleanup(); }
        } freeAtEnd;
        return readBeside();
    });
}

std::shared_ptr<Image> ReferenceImageReader::readBeside() const
{
    auto header = PNGHeader::readFile(path);
    if (header && (header->width != frameWidth || header->height != frameHeight)) {
        return nullptr;
    }
    return read(path);
}

ReferenceImageReader::~ReferenceImageReader()
{
    if (reading.valid()) {
        reading.wait();
    }
}

std::shared_ptr<Image> ReferenceImageReader::imageForFrame(const std::shared_ptr<Image>& frame)
{
    if (frame && frame->getWidth() == frameWidth && frame->getHeight() == frameHeight && reading.valid()) {
        if (auto image = reading.get()) {
            return image;
        }
    }
    return read(path);
}

std::shared_ptr<Image> ReferenceImageReader::read(const std::string& path)
{
    return Voxmere::Factory::screenshotFromFile(path);
}

} // namespace VoxmereTests
