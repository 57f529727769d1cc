#include "SceneCubes.h"

#include <VoxmereFormats/JsonSceneReader.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VoxmereFormats::JsonSceneEntry;
using VoxmereFormats::JsonSceneReader;
using VoxmereScene::Scene;

// One text with everything that reading it has to give. A case is read once with a log and once
// without, and both readings must agree with the same notes and cubes.
struct ReaderCase {
    // Also the last part of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::string text;
    // What the editor writes while loading the text.
    std::string log;
    // Kept apart from the log because the two can differ: an entry of five values is noted as
    // "Cube 0 skipped: it has 5 values, not 6" but logged as "rawCube.size() = 5" without a line
    // end, and a missing "cubes" array is noted while the log only shows null.
    std::vector<std::string> notes;
    std::vector<std::string> cubes;
    // False when an error ended the reading before the last entry. Skipped entries, and even a
    // missing "cubes" array, leave it true.
    bool finished;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case;
// without it the report would show the bytes of the struct.
void PrintTo(const ReaderCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class JsonSceneReaderTest : public testing::TestWithParam<ReaderCase> { };

TEST_P(JsonSceneReaderTest, LogsNotesAndTakesTheEntriesAsTheEditorDoes)
{
    const ReaderCase& test = GetParam();
    std::ostringstream log;

    const auto reading = JsonSceneReader(log).read(test.text);

    EXPECT_EQ(log.str(), test.log);
    EXPECT_EQ(reading.notes, test.notes);
    EXPECT_EQ(cubesOf(reading.scene), test.cubes);
    EXPECT_EQ(reading.finished, test.finished);
    // Neither condition is enough alone: the case NoCubesArray finishes but has a note, so its
    // reading must not count as unchanged.
    EXPECT_EQ(reading.unchanged(), test.finished && test.notes.empty());

    // A reader made without a stream must take the same entries and give the same notes, so
    // logging has no influence on the result.
    const auto quiet = JsonSceneReader().read(test.text);
    EXPECT_EQ(quiet.notes, test.notes);
    EXPECT_EQ(cubesOf(quiet.scene), test.cubes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonSceneReaderTest,
    testing::Values(
        ReaderCase { "Empty",
                     R"({"cubes": []})",
                     "Deserialize JSON: {\"cubes\":[]}\nDeserialized cubes vector: []\n",
                     {},
                     {},
                     true },
        ReaderCase { "TwoCubesInAnyForm",
                     R"( { "x": 1, "cubes" : [ [0,0,-6,255,255,0], [1,0,-6,255,0,0] ] } )",
                     "Deserialize JSON: {\"cubes\":[[0,0,-6,255,255,0],[1,0,-6,255,0,0]],\"x\":1}\n"
                     "Deserialized cubes vector: [[0,0,-6,255,255,0],[1,0,-6,255,0,0]]\n"
                     "Raw cube: [0,0,-6,255,255,0]\nRaw cube: [1,0,-6,255,0,0]\n",
                     {},
                     { "0,0,-6:255,255,0", "1,0,-6:255,0,0" },
                     true },
        ReaderCase { "NoCubesArray",
                     R"({"other": 1})",
                     "Deserialize JSON: {\"other\":1}\nDeserialized cubes vector: null\n",
                     { "The scene has no \"cubes\" array" },
                     {},
                     false },
        // As the editor has always read it: the member values are the entries. But no scene file is written so.
        ReaderCase { "CubesObjectIsNoScene",
                     R"({"cubes": {"a": 1, "b": [0,0,-6,255,0,0]}})",
                     "Deserialize JSON: {\"cubes\":{\"a\":1,\"b\":[0,0,-6,255,0,0]}}\n"
                     "Deserialized cubes vector: {\"a\":1,\"b\":[0,0,-6,255,0,0]}\n"
                     "Raw cube: 1\nrawCube.size() = 1Raw cube: [0,0,-6,255,0,0]\n",
                     { "Cube 0 skipped: it has 1 values, not 6", "The scene has no \"cubes\" array" },
                     { "0,0,-6:255,0,0" },
                     false },
        ReaderCase { "WrongSizesAreSkippedWithoutALineEnd",
                     R"({"cubes": [[1,2,3,4,5],7,[0,0,0,1,2,3]]})",
                     "Deserialize JSON: {\"cubes\":[[1,2,3,4,5],7,[0,0,0,1,2,3]]}\n"
                     "Deserialized cubes vector: [[1,2,3,4,5],7,[0,0,0,1,2,3]]\n"
                     "Raw cube: [1,2,3,4,5]\nrawCube.size() = 5Raw cube: 7\nrawCube.size() = 1"
                     "Raw cube: [0,0,0,1,2,3]\n",
                     { "Cube 0 skipped: it has 5 values, not 6", "Cube 1 skipped: it has 1 values, not 6" },
                     { "0,0,0:1,2,3" },
                     true },
        ReaderCase { "OutOfRangeIsSkippedBeforeAnEarlierValueIsRead",
                     R"({"cubes": [[[],0,16777217,0,0,0],[1,1,1,1,1,1]]})",
                     "Deserialize JSON: {\"cubes\":[[[],0,16777217,0,0,0],[1,1,1,1,1,1]]}\n"
                     "Deserialized cubes vector: [[[],0,16777217,0,0,0],[1,1,1,1,1,1]]\n"
                     "Raw cube: [[],0,16777217,0,0,0]\nCube 0 skipped: a value is out of range\n"
                     "Raw cube: [1,1,1,1,1,1]\n",
                     { "Cube 0 skipped: a value is out of range" },
                     { "1,1,1:1,1,1" },
                     true },
        ReaderCase { "AnEntryOfTheWrongKindEndsTheReading",
                     R"({"cubes": [[1,1,1,1,1,1],[2,2,2,2,2,"x"],[3,3,3,3,3,3]]})",
                     "Deserialize JSON: {\"cubes\":[[1,1,1,1,1,1],[2,2,2,2,2,\"x\"],[3,3,3,3,3,3]]}\n"
                     "Deserialized cubes vector: [[1,1,1,1,1,1],[2,2,2,2,2,\"x\"],[3,3,3,3,3,3]]\n"
                     "Raw cube: [1,1,1,1,1,1]\nRaw cube: [2,2,2,2,2,\"x\"]\n"
                     "[json.exception.type_error.302] type must be number, but is string\n",
                     { "[json.exception.type_error.302] type must be number, but is string" },
                     { "1,1,1:1,1,1" },
                     false },
        ReaderCase { "NotJson",
                     "-x",
                     "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while parsing "
                     "value - invalid number; expected digit after '-'; last read: '-x'\n",
                     { "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while "
                       "parsing value - invalid number; expected digit after '-'; last read: '-x'" },
                     {},
                     false },
        ReaderCase { "TooDeep",
                     std::string(300, '[') + std::string(300, ']'),
                     "Scene JSON is nested deeper than 256 levels\n",
                     { "Scene JSON is nested deeper than 256 levels" },
                     {},
                     false },
        ReaderCase { "SecondEntryForACellRemovesAndAThirdPlacesAgain",
                     R"({"cubes": [[1,0,-6,9,9,9],[1,0,-6,1,1,1],[1,0,-6,2,2,2]]})",
                     "Deserialize JSON: {\"cubes\":[[1,0,-6,9,9,9],[1,0,-6,1,1,1],[1,0,-6,2,2,2]]}\n"
                     "Deserialized cubes vector: [[1,0,-6,9,9,9],[1,0,-6,1,1,1],[1,0,-6,2,2,2]]\n"
                     "Raw cube: [1,0,-6,9,9,9]\nRaw cube: [1,0,-6,1,1,1]\n"
                     "Cube 1 removes the cube at 1,0,-6 that another entry placed\nRaw cube: [1,0,-6,2,2,2]\n",
                     { "Cube 1 removes the cube at 1,0,-6 that another entry placed" },
                     { "1,0,-6:2,2,2" },
                     true },
        ReaderCase { "ChannelsOutOfRangeKeepTheirLowEightBits",
                     R"({"cubes": [[0,0,1,300,-1,256],[0,0,2,0,255,0]]})",
                     "Deserialize JSON: {\"cubes\":[[0,0,1,300,-1,256],[0,0,2,0,255,0]]}\n"
                     "Deserialized cubes vector: [[0,0,1,300,-1,256],[0,0,2,0,255,0]]\n"
                     "Raw cube: [0,0,1,300,-1,256]\nCube 0 colour 300,-1,256 taken as 44,255,0\n"
                     "Raw cube: [0,0,2,0,255,0]\n",
                     { "Cube 0 colour 300,-1,256 taken as 44,255,0" },
                     { "0,0,1:44,255,0", "0,0,2:0,255,0" },
                     true },
        ReaderCase { "FractionsAndBooleansAreConverted",
                     R"({"cubes": [[1.9,-0.5,true,255,false,0.99],[2.0,0,0,7.0,0,0]]})",
                     "Deserialize JSON: {\"cubes\":[[1.9,-0.5,true,255,false,0.99],[2.0,0,0,7.0,0,0]]}\n"
                     "Deserialized cubes vector: [[1.9,-0.5,true,255,false,0.99],[2.0,0,0,7.0,0,0]]\n"
                     "Raw cube: [1.9,-0.5,true,255,false,0.99]\n"
                     "Cube 0 cell 1.9,-0.5,true taken as 1,0,1; colour 255,false,0.99 taken as 255,0,0\n"
                     "Raw cube: [2.0,0,0,7.0,0,0]\n",
                     { "Cube 0 cell 1.9,-0.5,true taken as 1,0,1; colour 255,false,0.99 taken as 255,0,0" },
                     { "1,0,1:255,0,0", "2,0,0:7,0,0" },
                     true },
        ReaderCase { "ARemovalNamesTheCellItWasTakenAs",
                     R"({"cubes": [[3,0,0,1,1,1],[3.5,0,0,900,0,0]]})",
                     "Deserialize JSON: {\"cubes\":[[3,0,0,1,1,1],[3.5,0,0,900,0,0]]}\n"
                     "Deserialized cubes vector: [[3,0,0,1,1,1],[3.5,0,0,900,0,0]]\n"
                     "Raw cube: [3,0,0,1,1,1]\nRaw cube: [3.5,0,0,900,0,0]\n"
                     "Cube 1 cell 3.5,0,0 taken as 3,0,0; removes the cube at 3,0,0 that another entry placed\n",
                     { "Cube 1 cell 3.5,0,0 taken as 3,0,0; removes the cube at 3,0,0 that another entry placed" },
                     {},
                     true }),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

// Entries enough for a loading log far longer than one write of it.
std::string manyEntries()
{
    std::string cubes = "[";
    for (int entry = 0; entry < 20000; entry++) {
        // The remainder by 50 sets x, from -25 to 24, and the quotient sets y, so no two entries
        // share a cell and none removes another. Entry 137 has x = 37 - 25 = 12, the quotient 2
        // and z = 137 % 7 = 4, and is written as [12,-2,4,1,22,255].
        cubes += (entry ? ",[" : "[") + std::to_string(entry % 50 - 25) + ",-" + std::to_string(entry / 50) + ","
                 + std::to_string(entry % 7) + ",1,22,255]";
    }
    return cubes + "]";
}

// The writer's own layout is read without the parser; a tab for the space after "cubes": makes the same text
// parsed, with its errors at the same columns. Both must read alike, and log the same bytes, at the edges of the
// layout and of the values taken as written.
TEST(JsonSceneReader, TheWritersLayoutReadsAsTheParsedText)
{
    // Several cases stand on both sides of a bound: 16777216 beside 16777217, 255 beside 256, 0
    // beside -1. Broken texts such as "cut short" and "a trailing comma" belong here too, since
    // their error messages must also agree.
    const struct {
        const char* name;
        std::string cubes;
    } cases[] = {
        { "empty", "[]" },
        { "one", "[[1,2,3,4,5,6]]" },
        { "limits", "[[-16777216,16777216,0,0,255,128],[16777216,-16777216,-1,255,0,1]]" },
        { "a cell given twice removes", "[[1,1,1,9,9,9],[2,2,2,1,1,1],[1,1,1,3,3,3],[1,1,1,4,4,4]]" },
        { "beyond the cell limit", "[[16777217,0,0,1,1,1],[0,0,0,1,1,1]]" },
        { "a channel beyond 255", "[[0,0,0,256,1,1]]" },
        { "a negative channel", "[[0,0,0,-1,1,1]]" },
        { "minus zero", "[[-0,0,0,1,1,1]]" },
        { "a leading zero", "[[01,0,0,1,1,1]]" },
        { "a fraction", "[[1.0,0,0,1,1,1],[2.5,0,0,1,1,1]]" },
        { "an exponent", "[[1e2,0,0,1,1,1]]" },
        { "five values", "[[1,2,3,4,5]]" },
        { "seven values", "[[1,2,3,4,5,6,7]]" },
        { "a space inside", "[[1, 2,3,4,5,6]]" },
        { "a string", "[[\"1\",2,3,4,5,6]]" },
        { "a trailing comma", "[[1,2,3,4,5,6],]" },
        { "cut short", "[[1,2,3,4,5,6]" },
        { "many", manyEntries() },
    };
    for (const auto& test : cases) {
        // The endings decide whether a well-formed array is still in the layout. A plain brace is,
        // also with white space behind it; a further member or a second "cubes" key is not, which
        // shows only after the whole array has been matched, so the entries gathered until then
        // must be dropped and the text read afresh.
        for (const std::string& after : { std::string("}"), std::string(", \"camera\": [1, 2]}"),
                                          std::string(", \"cubes\": [[7,7,7,7,7,7]]}"), std::string("} \r\n") }) {
            const std::string layout = "{\"cubes\": " + test.cubes + after;
            std::string parsed = layout;
            // The opening {"cubes": fills the indices 0 to 8, so index 9 is the space after the
            // colon. Replacing it, and not inserting a character, keeps the length of the text.
            parsed[9] = '\t';
            std::vector<std::string> takenFromLayout;
            std::vector<std::string> takenFromParsed;
            // Makes a callback that appends to the given vector by reference, so the vector has to
            // live until the reading is over. A line such as "2 removes 1" stands for the entry's
            // index, its effect and its x.
            const auto taker = [](std::vector<std::string>& taken) {
                return [&taken](const JsonSceneEntry& entry) {
                    taken.push_back(std::to_string(entry.index) + (entry.removes ? " removes " : " places ")
                                    + std::to_string(entry.cube.cell.x));
                };
            };
            const auto fromLayout = JsonSceneReader().read(layout, taker(takenFromLayout));
            const auto fromParsed = JsonSceneReader().read(parsed, taker(takenFromParsed));
            const std::string name = std::string(test.name) + ", then " + after;
            EXPECT_EQ(cubesOf(fromLayout.scene), cubesOf(fromParsed.scene)) << name;
            EXPECT_EQ(fromLayout.notes, fromParsed.notes) << name;
            EXPECT_EQ(fromLayout.finished, fromParsed.finished) << name;
            EXPECT_EQ(fromLayout.otherParts.size(), fromParsed.otherParts.size()) << name;
            EXPECT_EQ(takenFromLayout, takenFromParsed) << name;
            // The order matters where a cell is placed, removed and placed again: in the case of
            // the cell given twice, 1,1,1 first comes before 2,2,2 and is placed anew after it.
            // The scenes must agree on the result.
            for (const auto& cube : fromParsed.scene.cubes()) {
                EXPECT_EQ(fromLayout.scene.orderOf(cube.cell), fromParsed.scene.orderOf(cube.cell)) << name;
            }
            std::ostringstream layoutLog;
            std::ostringstream parsedLog;
            // The readings above were silent and had a taker; these have a log and no taker, and
            // the scene must come out the same.
            const auto loggedLayout = JsonSceneReader(layoutLog).read(layout);
            JsonSceneReader(parsedLog).read(parsed);
            EXPECT_EQ(layoutLog.str(), parsedLog.str()) << name;
            EXPECT_EQ(cubesOf(loggedLayout.scene), cubesOf(fromLayout.scene)) << name;
        }
    }
}

// The log holds each entry's lines before the taker sees the entry, so what the taker writes follows them.
TEST(JsonSceneReader, TheLogIsWrittenBeforeTheTakerIsCalled)
{
    // With the space the text is in the writer's layout, with the tab it is not, so the order of
    // log and calls is checked on both routes. The expected log is the same for both, as neither
    // character appears in it.
    for (const std::string prefix : { "{\"cubes\": ", "{\"cubes\":\t" }) {
        std::ostringstream log;
        // The taker writes to the very stream the reader logs to. Log text that the reader still
        // held back during a call would land behind the "taken" line and fail the comparison.
        JsonSceneReader(log).read(prefix + "[[1,1,1,1,1,1],[1,1,1,2,2,2]]}",
                                  [&](const JsonSceneEntry& entry) { log << "taken " << entry.index << "\n"; });

        EXPECT_EQ(log.str(), "Deserialize JSON: {\"cubes\":[[1,1,1,1,1,1],[1,1,1,2,2,2]]}\n"
                             "Deserialized cubes vector: [[1,1,1,1,1,1],[1,1,1,2,2,2]]\n"
                             "Raw cube: [1,1,1,1,1,1]\ntaken 0\nRaw cube: [1,1,1,2,2,2]\n"
                             "Cube 1 removes the cube at 1,1,1 that another entry placed\ntaken 1\n")
            << prefix;
    }
}

// The index is the place in the array, not a count of calls: [0] is skipped at index 1, so the
// second call gets index 2. The last entry removes the cube at 1,2,3 and arrives with its own
// blue, 0, not the 6 of the cube it removes. Only 7,8,9 is left in the scene.
TEST(JsonSceneReader, HandsEveryPlacingOrRemovingEntryOnInOrder)
{
    std::vector<std::string> taken;
    const auto reading = JsonSceneReader().read(
        R"({"cubes": [[1,2,3,4,5,6],[0],[7,8,9,1,1,1],[1,2,3,0,0,0]]})", [&](const JsonSceneEntry& entry) {
            taken.push_back(std::to_string(entry.index) + (entry.removes ? " removes " : " places ")
                            + std::to_string(entry.cube.cell.x) + ":" + std::to_string(entry.cube.color.blue));
        });

    EXPECT_THAT(taken, ElementsAre("0 places 1:6", "2 places 7:1", "3 removes 1:0"));
    EXPECT_EQ(cubesOf(reading.scene), std::vector<std::string>({ "7,8,9:1,1,1" }));
}

// The exception does not leave read(); its message becomes a note and the last line of the log.
// The entry whose call threw is not in the scene, and the third is never reached.
TEST(JsonSceneReader, WhatTheTakerThrowsEndsTheReadingKeepingTheEarlierEntries)
{
    std::ostringstream log;
    int calls = 0;
    const auto reading = JsonSceneReader(log).read(R"({"cubes": [[1,1,1,1,1,1],[2,2,2,2,2,2],[3,3,3,3,3,3]]})",
                                                   [&](const JsonSceneEntry&) {
                                                       // Throwing on the second call and not the first
                                                       // leaves one accepted entry, which the scene must
                                                       // still hold afterwards.
                                                       if (++calls == 2) {
                                                           throw std::runtime_error("no room");
                                                       }
                                                   });

    EXPECT_FALSE(reading.finished);
    EXPECT_EQ(reading.notes, std::vector<std::string>({ "no room" }));
    EXPECT_EQ(cubesOf(reading.scene), std::vector<std::string>({ "1,1,1:1,1,1" }));
    // The refused entry's raw line comes before the message because it is logged ahead of the call
    // that throws.
    EXPECT_THAT(log.str(), testing::EndsWith("Raw cube: [2,2,2,2,2,2]\nno room\n"));
}

} // namespace
