/*
 * Decides whether a drawn frame equals the reference, cheapest test first: a null frame, then the
 * sizes, then the pixels until one differs. The size test also serves a static check that needs
 * just the PNG header of a file, so a caller can run it before it has a decoded reference to
 * construct the validator with. Results and reasons go to standard output.
 */
#include "ScreenshotValidator.h"

#include "PNGHeader.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <iostream>
#include <utility>

ScreenshotValidator::ScreenshotValidator(std::shared_ptr<VostrelEngine::CommonTraits::Image> perfectScreenshot)
    : perfectScreenshot(std::move(perfectScreenshot))
{
    // The parameter of the same name has been moved from and is null by now, so the check has to
    // name the member through this.
    if (!this->perfectScreenshot) {
        VostrelCore::Utils::throwRuntimeException("Can't initialize ScreenshotValidator - perfect screenshot is null");
    }
}

using VostrelEngine::CommonTraits::Color;

bool ScreenshotValidator::isValid(std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshot)
{
    if (!screenshot) {
        std::cout << "ScrenshotValidator - screenshot is empty so fail" << std::endl;
        return false;
    }
    // Must come before the loops: their bounds are the screenshot's, yet they index both images.
    if (!sizesMatch(*screenshot, perfectScreenshot->getWidth(), perfectScreenshot->getHeight())) {
        return false;
    }
    const int width = screenshot->getWidth();
    const int height = screenshot->getHeight();
    std::cout << "screenshotWidth: " << width << " ; screenshotHeight: " << height << std::endl;

    // The last row and column count too: a fault confined to an edge of the frame is still a fault.
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Compared as values, so a frame needs no colour object per pixel; a pixel without a colour
            // goes the way of objects.
            const Color* value = screenshot->colorValueAtXY(x, y);
            const Color* perfectValue = perfectScreenshot->colorValueAtXY(x, y);
            if (value && perfectValue && value->red == perfectValue->red && value->green == perfectValue->green
                && value->blue == perfectValue->blue && value->alpha == perfectValue->alpha) {
                continue;
            }
            // Reached when a value is missing or a channel differs. isEqualTo then has the last
            // word, so the values can pass a pixel but not fail it.
            auto pixel = screenshot->getColorAtXY(x, y);
            auto perfectPixel = perfectScreenshot->getColorAtXY(x, y);
            if (!pixel->isEqualTo(perfectPixel)) {
                std::cout << "ScreenshotValidator - screenshots are not equal at x" << x << " y " << y << std::endl;
                std::cout << "screenshot pixel: " << pixel->asString() << std::endl;
                std::cout << "perfect screenshot pixel: " << perfectPixel->asString() << std::endl;
                return false;
            }
        }
    }
    std::cout << "ScrenshotValidator - screenshot checks passed" << std::endl;
    return true;
}

bool ScreenshotValidator::referenceFileMayMatch(const std::string& path,
                                                const std::shared_ptr<VostrelEngine::CommonTraits::Image>& screenshot)
{
    auto header = PNGHeader::readFile(path);
    // The order matters: sizesMatch dereferences the screenshot and prints on a mismatch, so it
    // runs once both sizes are known.
    return !screenshot || !header || sizesMatch(*screenshot, header->width, header->height);
}

// long long holds a header size such as 4000000000, which does not fit in a 32-bit int. A
// differing height gives the same message as a differing width.
bool ScreenshotValidator::sizesMatch(VostrelEngine::CommonTraits::Image& screenshot, long long referenceWidth,
                                     long long referenceHeight)
{
    if (screenshot.getWidth() != referenceWidth || screenshot.getHeight() != referenceHeight) {
        std::cout << "ScrenshotValidator - screenshot have different width? so fail" << std::endl;
        return false;
    }
    return true;
}
