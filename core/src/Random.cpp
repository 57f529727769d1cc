/*
 * Draws pseudo-random integers and booleans from the C library's rand() sequence.
 */
#include <VostrelCore/Random.h>

#include <cstdlib>

namespace VostrelCore::Utils {

// Zero is answered up front, because a remainder by zero is undefined.
int RandomInt(int max) { return max == 0 ? 0 : rand() % max; }

bool RandomBool() { return RandomInt(2) != 0; }

} // namespace VostrelCore::Utils
