/*
 * Lets an object carry a flag, false until someone sets it.
 */
#pragma once

#include <VostrelCore/Object.h>

namespace VostrelEngine::GameToolkit {

class BooleanComponent : public VostrelCore::Object {
public:
    bool value = false;
};

} // namespace VostrelEngine::GameToolkit
