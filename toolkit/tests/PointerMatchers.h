#pragma once

#include <gmock/gmock.h>

namespace VostrelEngineGameToolkitTests {

// Matches by address, so that an expectation does not keep the context (and through it the mock) alive.
MATCHER_P(Is, pointer, "") { return arg.get() == pointer; }

} // namespace VostrelEngineGameToolkitTests
