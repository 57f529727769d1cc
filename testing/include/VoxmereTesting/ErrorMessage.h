#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace VoxmereTesting {

// The text of the std::runtime_error that the action throws, or "no exception" when it returns.
inline std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no exception";
}

} // namespace VoxmereTesting
