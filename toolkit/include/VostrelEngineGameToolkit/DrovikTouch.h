#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// One active touch at a position in window pixels. The identifier is both class and instance identifier,
// so a touch is found by one and removed by the other with the same text.
class DrovikTouch : public VostrelCore::Object {
public:
    DrovikTouch(std::shared_ptr<std::string> identifier, int x, int y);

    // A new touch (new UUID) with the same identifier and position.
    std::shared_ptr<DrovikTouch> copy();

    int x;
    int y;
};
