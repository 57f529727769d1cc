#pragma once

#include <memory>
#include <string>

#include <Pelmo/PelmoQuaternion.h>

class PelmoQuaternionKeyframe {
public:
    virtual ~PelmoQuaternionKeyframe() = default;

    // depth tabs, the time, ", ", the quaternion text; no line feed.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    std::shared_ptr<PelmoQuaternion> quaternion;
    // Milliseconds from the start of the animation.
    double time = 0;
};
