#pragma once

#include <memory>
#include <string>

namespace VoxmereTesting {

// Texts are passed around as shared strings.
inline std::shared_ptr<std::string> text(const std::string& value) { return std::make_shared<std::string>(value); }

} // namespace VoxmereTesting
