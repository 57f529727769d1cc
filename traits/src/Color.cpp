/*
 * Compares colours and prints them, using the four channel bytes as they are, alpha included.
 */
#include <VostrelCommonTraits/Color.h>
#include <VostrelCore/ThrowRuntimeException.h>

namespace VostrelEngine::CommonTraits {

bool Color::isEqualTo(std::shared_ptr<Color> other)
{
    // The check comes before the comparison because that reads through the pointer.
    if (!other) {
        VostrelCore::Utils::throwRuntimeException("Can't check colors equality, rhs color is nullptr");
    }
    return red == other->red && green == other->green && blue == other->blue && alpha == other->alpha;
}

std::string Color::asString()
{
    // std::to_string takes the bytes as integers, so 16 prints as "16" and not as a control
    // character.
    return "red: " + std::to_string(red) + " green: " + std::to_string(green) + " blue: " + std::to_string(blue)
           + " alpha: " + std::to_string(alpha);
}

} // namespace VostrelEngine::CommonTraits
