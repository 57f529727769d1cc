/*
 * Checks a name one character at a time, so the order and number of dots don't matter.
 */
#include <VostrelCommonTraits/Path.h>
#include <VostrelCore/ThrowRuntimeException.h>

namespace VostrelCommonTraits {

namespace {
    bool isReverseDomainCharacter(char character)
    {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || character == '.';
    }
} // namespace

Path::Path(std::string path)
{
    for (char character : path) {
        if (!isReverseDomainCharacter(character)) {
            VostrelCore::Utils::throwRuntimeException(path + "is not in reverse-domain-format");
        }
    }
    // Moved only after the loop, as the error message still needs the text.
    this->path = std::move(path);
}

} // namespace VostrelCommonTraits
