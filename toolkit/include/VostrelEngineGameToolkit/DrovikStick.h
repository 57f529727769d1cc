#pragma once

#include <VostrelCore/Object.h>

// A virtual thumb stick: its deflection in pixels, right and down positive.
class DrovikStick : public VostrelCore::Object {
public:
    // Class and instance identifier are the stick's own UUID text.
    DrovikStick(int x, int y);

    int x;
    int y;
};
