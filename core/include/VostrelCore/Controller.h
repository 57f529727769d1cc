#pragma once

#include <VostrelCore/Object.h>

namespace VostrelCore {

// Something advanced once per frame.
class Controller : public Object {
public:
    Controller() = default;
    virtual void step();
};

} // namespace VostrelCore
