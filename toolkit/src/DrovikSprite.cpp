/*
 * Holds a sprite path and steps through its animation frames by counting ticks.
 */
#include <VostrelEngineGameToolkit/DrovikSprite.h>

DrovikSprite::DrovikSprite(std::shared_ptr<std::string> spritePath)
    : spritePath(std::move(spritePath))
{
}

int DrovikSprite::updateAnimationTick()
{
    if (tick < ticksPerFrame) {
        return ++tick;
    }
    tick = 0;
    // Wraps after the last frame: with framesCount 4, frame 3 goes to 0.
    currentFrame = currentFrame >= framesCount - 1 ? 0 : currentFrame + 1;
    return currentFrame;
}
