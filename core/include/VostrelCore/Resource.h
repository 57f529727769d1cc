#pragma once

#include <VostrelCore/Object.h>

namespace VostrelCore {

// Base of every loaded resource kept by a ResourcesManager.
class Resource : public Object { };

} // namespace VostrelCore
