#pragma once

#include <VostrelCommonTraits/Image.h>

#include <memory>
#include <string>

// Writes the image as an RGBA PNG file; throws when the file cannot be written.
void savePNG(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& path);
