#pragma once

#include <VostrelCore/Object.h>

class DrovikCursor : public VostrelCore::Object {
public:
    DrovikCursor() = default;
    // Not a copy: a fresh cursor with a new UUID and no identifiers.
    DrovikCursor(const DrovikCursor&);
};
