#pragma once

#include <stdexcept>

namespace VostrelCore::Utils {

// The one way the libraries raise run-time errors, so that every message ends up in a std::runtime_error.
template <typename T> [[noreturn]] void throwRuntimeException(T message) { throw std::runtime_error(message); }

} // namespace VostrelCore::Utils
