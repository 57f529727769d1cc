/*
 * Checks reading files into Data, storing and finding resources by name, and the base loader's
 * refusal to load. File cases write into a scratch folder through the fixture and read the result
 * back with Data::fromFilePath. The short read needs a sysfs file and is skipped where there is
 * none, while the manager cases work purely in memory.
 */
#include <VostrelCore/Data.h>
#include <VostrelCore/ResourcesLoader.h>
#include <VostrelCore/ResourcesManager.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>
#include <VoxmereTesting/Text.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace VostrelCore;
using VoxmereTesting::messageOf;

namespace {

using VoxmereTesting::text;

class DataTest : public testing::Test {
protected:
    VoxmereTesting::ScratchFolder scratch;
    // Refers into scratch, which must stay declared above it, because members are initialised in
    // the order of their declaration.
    const std::filesystem::path& directory = scratch.path;

    std::shared_ptr<std::string> writeFile(const std::string& name, const std::string& content)
    {
        auto path = directory / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone reads it.
        std::ofstream(path, std::ios::binary) << content;
        return text(path.string());
    }
};

} // namespace

TEST_F(DataTest, ReadsAWholeFileIncludingZeroBytes)
{
    // The length is passed because the string would otherwise end at the zero byte, after "ab".
    std::string content("ab\0cd", 5);
    auto data = Data::fromFilePath(writeFile("bytes", content));
    ASSERT_EQ(data->length, 5);
    ASSERT_NE(data->bytes, nullptr);
    EXPECT_EQ(std::memcmp(data->bytes, content.data(), 5), 0);
}

TEST_F(DataTest, MissingAndEmptyFilesGiveEmptyData)
{
    auto missing = Data::fromFilePath(text((directory / "missing").string()));
    EXPECT_EQ(missing->length, 0);
    EXPECT_EQ(missing->bytes, nullptr);

    auto empty = Data::fromFilePath(writeFile("empty", ""));
    EXPECT_EQ(empty->length, 0);
}

TEST(DataShortReadTest, NamesThePathAndTheByteCounts)
{
    // sysfs reports a length of a whole page but delivers only the few bytes of the value.
    auto path = text("/sys/devices/system/cpu/online");
    if (!std::filesystem::exists(*path)) {
        GTEST_SKIP() << "no sysfs here";
    }
    const std::string message = messageOf([&] { Data::fromFilePath(path); });
    // Searching backwards from position 0 can match only at the front, so this tests how the
    // message starts; the count of bytes read is left open.
    EXPECT_EQ(message.rfind("VostrelCore::Data read from file: " + *path + " - read ", 0), 0u) << message;
    EXPECT_NE(message.find(" of 4096 bytes"), std::string::npos) << message;
}

TEST(ResourcesManagerTest, StoresReplacesAndLooksUpByName)
{
    ResourcesManager manager;
    auto first = std::make_shared<Resource>();
    auto second = std::make_shared<Resource>();
    // Each store prints a line, so the output is captured to check it.
    testing::internal::CaptureStdout();
    manager.setResourceWithName(text("com.sound"), first);
    manager.setResourceWithName(text("com.sound"), second);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "setResourceByName: com.sound\nsetResourceByName: com.sound\n");
    EXPECT_EQ(manager.getResourceByName(text("com.sound")), second);
    EXPECT_EQ(manager.getResourceByName(text("com.other")), nullptr);
}

TEST(ResourcesManagerTest, ClearDropsOnlyTheFirstNameInOrder)
{
    ResourcesManager manager;
    auto later = std::make_shared<Resource>();
    manager.setResourceWithName(text("b"), later);
    manager.setResourceWithName(text("a"), std::make_shared<Resource>());
    manager.clear();
    EXPECT_EQ(manager.getResourceByName(text("a")), nullptr);
    EXPECT_EQ(manager.getResourceByName(text("b")), later);
    manager.clear();
    // The map is already empty here, and clearing it again must do nothing, since there is no
    // first entry to erase.
    manager.clear();
    EXPECT_EQ(manager.getResourceByName(text("b")), nullptr);
}

TEST(ResourcesLoaderDeathTest, BaseLoaderMustBeOverridden)
{
    ResourcesLoader loader;
    // The base method ends the process, so it runs in a child, with standard output redirected to
    // the stream the pattern is matched against.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            loader.loadURL(text("x"), std::make_shared<ResourcesManager>());
        },
        testing::ExitedWithCode(1), "ResourcesLoader: loadURL must be overridden\\.");
}
