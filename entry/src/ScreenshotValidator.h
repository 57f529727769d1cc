#pragma once

#include <VostrelCommonTraits/Image.h>

#include <memory>
#include <string>

// Compares a screenshot with the reference image of the self-check, every pixel and all four channels.
class ScreenshotValidator {
public:
    // Throws when there is no reference.
    explicit ScreenshotValidator(std::shared_ptr<VostrelEngine::CommonTraits::Image> perfectScreenshot);

    // Writes why it fails (the first differing pixel, row by row from the top) or that it passes.
    bool isValid(std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshot);

    // False, with the message of a size mismatch, when the PNG header of the file at path gives another size
    // than the screenshot's. True when it cannot tell (no screenshot, no file, not a PNG): the full comparison
    // decides then. Lets a reference of the wrong size fail before its pixels are decoded.
    static bool referenceFileMayMatch(const std::string& path,
                                      const std::shared_ptr<VostrelEngine::CommonTraits::Image>& screenshot);

    std::shared_ptr<VostrelEngine::CommonTraits::Image> perfectScreenshot;

private:
    // Writes the size mismatch message when they differ.
    static bool sizesMatch(VostrelEngine::CommonTraits::Image& screenshot, long long referenceWidth,
                           long long referenceHeight);
};
