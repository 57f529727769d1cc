#pragma once

#include <memory>
#include <string>

// What the window is opened with.
class IOSystemParams {
public:
    IOSystemParams() = default;
    // A copy starts from the defaults; parameters are filled in by whoever opens the window.
    IOSystemParams(const IOSystemParams&);
    IOSystemParams& operator=(const IOSystemParams&) = default;
    virtual ~IOSystemParams() = default;

    std::shared_ptr<std::string> title;
    int width = 0;
    int height = 0;
    // false: a full-screen window of the desktop's size.
    bool windowed = false;
    // The user may resize, maximise and fill the screen with the window; what is drawn follows its size in pixels.
    bool resizable = false;
};
