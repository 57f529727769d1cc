/*
 * Keeps the wall-clock window in which an animation plays and writes the animation as indented
 * text. restartAnimationCounters() sets both ends of the window, and isEnded() and ticks() compare
 * the current time with them.
 */
#include <Pelmo/PelmoAnimation.h>

#include <iostream>
#include <sstream>

void PelmoAnimation::restartAnimationCounters()
{
    auto now = std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
    startTimePoint = std::make_shared<TimePoint>(now);
    // The duration counts milliseconds and loses its fraction here, so 1500.7 ends the animation
    // 1500 ms after the start.
    endTimePoint = std::make_shared<TimePoint>(now + std::chrono::milliseconds(int(duration)));
    std::cout << "duration: " << duration << std::endl;
    std::cout << "breakpoint" << std::endl;
}

std::uint32_t PelmoAnimation::ticks()
{
    // Before the first restart endTimePoint is null, which counts as ended, so startTimePoint is
    // not dereferenced too early.
    if (isEnded()) {
        return 0;
    }
    auto elapsed = std::chrono::system_clock::now() - *startTimePoint;
    auto ticks = std::uint32_t(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000);
    std::cout << "ticksTimePoint - " << ticks << std::endl;
    return ticks;
}

bool PelmoAnimation::isEnded() { return !endTimePoint || *endTimePoint < std::chrono::system_clock::now(); }

std::shared_ptr<std::string> PelmoAnimation::serializeIntoString(int depth)
{
    std::string indentation(depth, '\t');
    std::ostringstream stream;
    stream << indentation << "Animation - " << (name ? *name : "") << ", duration = " << duration << "\n";
    for (const auto& nodeAnimation : nodeAnimations) {
        stream << *nodeAnimation->serializeIntoString(depth + 1);
    }
    stream << indentation << "Animation End\n";
    return std::make_shared<std::string>(stream.str());
}
