#pragma once

#include <VoxmereTesting/ScratchFolder.h>
#include <VoxmereTesting/Text.h>
#include <VoxmereTesting/WaveFile.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace VostrelSonvikTests {

// A path in the test temporary folder that no other test process uses at the same time.
inline std::string uniqueTempPath(const std::string &fileName)
{
    const auto *test = testing::UnitTest::GetInstance()->current_test_info();
    return testing::TempDir() + test->test_suite_name() + "." + test->name() + "." +
           std::to_string(getpid()) + "." + fileName;
}

using VoxmereTesting::text;
using VoxmereTesting::writeFile;
using VoxmereTesting::writeWaveFile;

} // namespace VostrelSonvikTests
