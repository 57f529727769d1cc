#pragma once

#include <VoxmereTesting/ScratchFolder.h>
#include <VoxmereTesting/Text.h>
#include <VoxmereTesting/WaveFile.h>

namespace VostrelSonvikTests {

using VoxmereTesting::ScratchFolder;
using VoxmereTesting::text;
using VoxmereTesting::writeFile;
using VoxmereTesting::writeWaveFile;

} // namespace VostrelSonvikTests
