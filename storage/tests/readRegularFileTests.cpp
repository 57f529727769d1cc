#include <VoxmereStorage/readRegularFile.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

using VoxmereTesting::ScratchFolder;

struct ReadCase {
    const char* name;
    // Puts what is to be read into the folder and says where it is.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
    std::size_t limit;
    int error;
    std::string text;
};

void PrintTo(const ReadCase& testCase, std::ostream* stream) { *stream << testCase.name; }

std::function<std::filesystem::path(const std::filesystem::path&)> fileOf(const std::string& bytes)
{
    return [bytes](const std::filesystem::path& folder) {
        VoxmereTesting::writeFile(folder / "scene.json", bytes);
        return folder / "scene.json";
    };
}

class ReadRegularFile : public testing::TestWithParam<ReadCase> { };

// Nothing but a regular file of at most the limit is read, and what is refused leaves no text behind.
TEST_P(ReadRegularFile, ReadsARegularFileWithinItsLimitOnly)
{
    ScratchFolder scratch;
    const auto path = GetParam().prepare(scratch.path);
    std::string text = "left from before";
    struct stat status;

    const int error = VoxmereStorage::readRegularFile(path, text, status, GetParam().limit);

    EXPECT_EQ(error, GetParam().error) << std::strerror(error);
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReadRegularFile,
    testing::Values(ReadCase { "WholeFile", fileOf("{\"cubes\": []}"), std::string::npos, 0, "{\"cubes\": []}" },
                    ReadCase { "AsLongAsTheLimit", fileOf("12345"), 5, 0, "12345" },
                    ReadCase { "LongerThanTheLimit", fileOf("123456"), 5, EFBIG, "" },
                    ReadCase { "Missing", [](const auto& folder) { return folder / "none.json"; }, 5, ENOENT, "" },
                    ReadCase { "Folder", [](const auto& folder) { return folder; }, 5, EISDIR, "" },
                    ReadCase { "NamedPipeNoOneWrites",
                               [](const auto& folder) {
                                   mkfifo((folder / "pipe.json").c_str(), 0600);
                                   return folder / "pipe.json";
                               },
                               std::string::npos, EINVAL, "" },
                    ReadCase { "LinkToADeviceThatNeverEnds",
                               [](const auto& folder) {
                                   std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
                                   return folder / "zero.json";
                               },
                               std::string::npos, EINVAL, "" }),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ScreenRegularFile, ShowsTheScreenTheSizeAndTheStartOnlyOfARegularFile)
{
    ScratchFolder scratch;
    const std::string bytes = "x" + std::string(VoxmereStorage::screenedLength * 2, 'y');
    VoxmereTesting::writeFile(scratch.path / "scene.json", bytes);
    mkfifo((scratch.path / "pipe.json").c_str(), 0600);
    std::optional<std::string> seen;
    std::uintmax_t seenSize = 0;
    const auto screen = [&](std::uintmax_t size, std::string_view start) {
        seen = std::string(start);
        seenSize = size;
        return std::string("no scene");
    };

    EXPECT_EQ(VoxmereStorage::screenRegularFile(scratch.path / "scene.json", screen), "no scene");
    EXPECT_EQ(seen, bytes.substr(0, VoxmereStorage::screenedLength));
    EXPECT_EQ(seenSize, bytes.size());

    seen.reset();
    EXPECT_EQ(VoxmereStorage::screenRegularFile(scratch.path / "pipe.json", screen), "");
    EXPECT_EQ(seen, std::nullopt) << "a named pipe is the reading's to refuse";
}

} // namespace
