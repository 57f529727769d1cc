#pragma once

#include <memory>
#include <string>

#include <Pelmo/PelmoVector.h>

class PelmoVectorKeyframe {
public:
    virtual ~PelmoVectorKeyframe() = default;

    // depth tabs, the time, ", ", the vector text; no line feed.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    std::shared_ptr<PelmoVector> vector;
    // Milliseconds from the start of the animation.
    float time = 0;
};
