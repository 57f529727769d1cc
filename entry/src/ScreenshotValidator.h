#pragma once

#include <VostrelCommonTraits/Image.h>

#include <memory>

// Compares a screenshot with the reference image of the self-check, every pixel and all four channels.
class ScreenshotValidator {
public:
    // Throws when there is no reference.
    explicit ScreenshotValidator(std::shared_ptr<VostrelEngine::CommonTraits::Image> perfectScreenshot);

    // Writes why it fails (the first differing pixel, row by row from the top) or that it passes.
    bool isValid(std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshot);

    std::shared_ptr<VostrelEngine::CommonTraits::Image> perfectScreenshot;
};
