/*
 * Checks the exact text that JsonSceneWriter gives for a scene, and that JsonSceneReader gets the
 * same cubes back from it. Members other than "cubes" make the trip as raw text: the reader
 * returns them in otherParts, and write() takes them as its second argument. A general JSON parser
 * then confirms that the written text is valid and has the expected number of members.
 */
#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using VoxmereFormats::JsonSceneReader;
using VoxmereFormats::JsonSceneWriter;
using VoxmereScene::Scene;

TEST(JsonSceneWriter, WritesTheEditorsLayout)
{
    VoxmereScene::Scene scene;
    EXPECT_EQ(JsonSceneWriter::write(scene), R"({"cubes": []})");

    scene.place({ { 0, 0, -6 }, { 255, 255, 0 } });
    scene.place({ { 1, 0, -6 }, { 255, 0, 0 } });
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. With its
    // sign it takes 11 characters, the most a cell number can need.
    scene.place({ { -16777216, 2147483647, -2147483647 - 1 }, { 0, 7, 128 } });
    EXPECT_EQ(JsonSceneWriter::write(scene),
              R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[-16777216,2147483647,-2147483648,0,7,128]]})");
}

TEST(JsonSceneWriter, WhatItWritesReadsBackUnchanged)
{
    VoxmereScene::Scene scene;
    for (int index = 0; index < 300; index++) {
        // z differs for each index, so no two cubes share a cell and all 300 stay in the scene.
        // Red wraps round at 256, so index 299 gives 43.
        scene.place({ { index % 7 - 3, index / 7 % 5, -index }, { static_cast<std::uint8_t>(index), 3, 250 } });
    }

    const auto reading = JsonSceneReader().read(JsonSceneWriter::write(scene));

    EXPECT_TRUE(reading.unchanged());
    EXPECT_EQ(reading.scene.cubes(), scene.cubes());
}

struct MembersCase {
    const char* name;
    std::string text;
    // Name and value exactly as they stand in the text, the name with its quotes and escapes.
    std::vector<std::pair<std::string, std::string>> otherMembers;
    std::vector<std::string> notes;
};

class JsonSceneMembersTest : public testing::TestWithParam<MembersCase> { };

// Members besides "cubes" are read as written, in file order, and written back after the cubes as they were.
TEST_P(JsonSceneMembersTest, OtherMembersAreKeptAsWritten)
{
    const MembersCase& test = GetParam();
    const auto reading = JsonSceneReader().read(test.text);

    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& member : reading.otherParts) {
        members.push_back({ member.name, member.text });
    }
    EXPECT_EQ(members, test.otherMembers);
    EXPECT_EQ(reading.notes, test.notes);
    EXPECT_EQ(reading.unchanged(), test.notes.empty());

    // The written text can differ from the one first read, since the cubes move to the front and a
    // repeated "cubes" key is dropped. From then on it must be stable: read without notes and
    // written again, it gives the same bytes.
    const std::string written = JsonSceneWriter::write(reading.scene, reading.otherParts);
    const auto again = JsonSceneReader().read(written);
    EXPECT_TRUE(again.unchanged()) << written;
    EXPECT_EQ(again.scene.cubes(), reading.scene.cubes()) << written;
    EXPECT_EQ(JsonSceneWriter::write(again.scene, again.otherParts), written);
    // The parser keeps one member per key, so a key written twice would make the count too small.
    EXPECT_EQ(nlohmann::json::parse(written).size(), reading.otherParts.size() + 1) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonSceneMembersTest,
    testing::Values(
        MembersCase { "OnlyCubes", R"({"cubes": [[1,2,3,4,5,6]]})", {}, {} },
        MembersCase {
            "MembersBeforeAndAfter",
            "\n{ \"title\" :\t\"Castle \\\"one\\\"\",\n \"cubes\": [[1,2,3,4,5,6]],\r\n\"camera\": {\"at\": [1, "
            "-2.5e3, null], \"s\": \"}],\"} , \"n\":7,\"on\":true}\n",
            { { "\"title\"", "\"Castle \\\"one\\\"\"" },
              { "\"camera\"", "{\"at\": [1, -2.5e3, null], \"s\": \"}],\"}" },
              { "\"n\"", "7" },
              { "\"on\"", "true" } },
            {} },
        MembersCase { "MarkedUtf8", "\xEF\xBB\xBF{\"cubes\": [], \"t\": []}", { { "\"t\"", "[]" } }, {} },
        MembersCase { "TwoCubesKeys",
                      R"({"cubes": [[1,1,1,1,1,1]], "title": "x", "cubes": [[2,2,2,2,2,2]]})",
                      { { "\"title\"", "\"x\"" } },
                      { "The key \"cubes\" appears 2 times; only the last one is read" } },
        MembersCase { "AnEscapedKeyIsTheSameKey",
                      R"({"cubes": [], "cu\u0062es": [], "a": 1})",
                      { { "\"a\"", "1" } },
                      { "The key \"cubes\" appears 2 times; only the last one is read" } }),
    [](const testing::TestParamInfo<MembersCase>& info) { return info.param.name; });

TEST(JsonSceneWriter, OtherMembersFollowTheCubes)
{
    VoxmereScene::Scene scene;
    scene.place({ { 1, 2, 3 }, { 4, 5, 6 } });
    const VoxmereFormats::OtherPart members[] = { { "\"title\"", "\"Castle\"" }, { "\"camera\"", "{\"at\": [1]}" } };

    EXPECT_EQ(JsonSceneWriter::write(scene, members),
              R"({"cubes": [[1,2,3,4,5,6]], "title": "Castle", "camera": {"at": [1]}})");
    EXPECT_EQ(JsonSceneWriter::write(scene, {}), JsonSceneWriter::write(scene));
}

} // namespace
