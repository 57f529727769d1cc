/*
 * Carries one int as an object; construction requires its value.
 */
#pragma once

#include <VostrelCore/Object.h>

class DrovikIntegerComponent : public VostrelCore::Object {
public:
    explicit DrovikIntegerComponent(int value);

    int value;
};
