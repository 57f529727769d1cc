#pragma once

#include <memory>
#include <string>

namespace VostrelEngine::GameToolkit {

// Written out where it is used elsewhere; the toolkit keeps it here.
inline const std::string surfaceMaterialIdentifier = "Surface Material";

// One text per component identifier for the whole process: lookups only read it, and components share it
// instead of each carrying a copy.
template <const std::string& identifier> const std::shared_ptr<std::string>& sharedIdentifier()
{
    static const auto text = std::make_shared<std::string>(identifier);
    return text;
}

} // namespace VostrelEngine::GameToolkit
