#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// A flip-book image: frames advance every ticksPerFrame + 1 ticks.
class DrovikSprite : public VostrelCore::Object {
public:
    explicit DrovikSprite(std::shared_ptr<std::string> spritePath);

    // One tick; returns the new tick while within a frame, otherwise the new frame (wrapping to 0).
    int updateAnimationTick();

    std::shared_ptr<std::string> spritePath;
    int width = 0;
    int height = 0;
    int framesCount = 0;
    int currentFrame = 0;
    int tick = 0;
    int ticksPerFrame = 0;
};
