#pragma once

namespace VostrelCore::Utils {

// rand() modulo max: 0 up to |max| - 1, and 0 when max is 0. The main controller seeds rand().
int RandomInt(int max);
bool RandomBool();

} // namespace VostrelCore::Utils
