#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

namespace Voxmere {

// An image the frontend draws over the frame with its top left corner at window pixel (x, y): a "Screen Overlay"
// object with a transparent surface of width by height pixels to paint on.
std::shared_ptr<VostrelCore::Object> makeScreenOverlay(const std::string& name, int width, int height, int x, int y);

} // namespace Voxmere
