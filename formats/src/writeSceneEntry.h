#pragma once

#include <VoxmereScene/Cube.h>

#include <cstddef>

namespace VoxmereFormats {

// The longest entry of the scene text: three cell numbers of at most 11 characters, three channels of at most
// 3, their five commas and the brackets.
constexpr std::size_t longestSceneEntry = 3 * 11 + 3 * 3 + 5 + 2;

// Writes the cube's entry of the scene text, [x,y,z,red,green,blue], at `at`, which has room for the longest;
// returns its end.
char* writeSceneEntry(char* at, const VoxmereScene::Cube& cube);

} // namespace VoxmereFormats
