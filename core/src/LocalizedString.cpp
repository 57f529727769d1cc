/*
 * Hands back the very pointer it was given, null included.
 */
#include <VostrelCore/LocalizedString.h>

namespace VostrelCore::Utils {

std::shared_ptr<std::string> localizedString(std::shared_ptr<std::string> text) { return text; }

} // namespace VostrelCore::Utils
