#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Pelmo/PelmoNodeAnimation.h>

class PelmoAnimation {
public:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

    virtual ~PelmoAnimation() = default;

    // Starts the wall clock; the end is the duration truncated to whole milliseconds.
    void restartAnimationCounters();
    // Milliseconds since the start, or 0 once the end has passed or before any start.
    std::uint32_t ticks();
    // True once the end lies in the past, and for an animation never started.
    bool isEnded();

    // depth tabs, "Animation - " name ", duration = " duration, the channels, "Animation End".
    std::shared_ptr<std::string> serializeIntoString(int depth);

    std::shared_ptr<std::string> name;
    // Milliseconds.
    double duration = 0;
    std::vector<std::shared_ptr<PelmoNodeAnimation>> nodeAnimations;
    std::shared_ptr<TimePoint> startTimePoint;
    std::shared_ptr<TimePoint> endTimePoint;
};
