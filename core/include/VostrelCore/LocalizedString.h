#pragma once

#include <memory>
#include <string>

namespace VostrelCore::Utils {

// There is no translation table yet: the text comes back as it is.
std::shared_ptr<std::string> localizedString(std::shared_ptr<std::string> text);

} // namespace VostrelCore::Utils
