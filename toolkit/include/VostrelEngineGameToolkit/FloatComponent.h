/*
 * One float kept as a component, zero until its maker sets it.
 */
#pragma once

#include <VostrelCore/Object.h>

namespace VostrelEngine::GameToolkit {

class FloatComponent : public VostrelCore::Object {
public:
    float value = 0;
};

} // namespace VostrelEngine::GameToolkit
