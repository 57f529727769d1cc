#include "EditorHarness.h"

#include <Voxmere/CubeBuilder.h>
#include <Voxmere/SceneSerializer.h>
#include <VoxmereTesting/CoutCapture.h>

#include <VoxmereFormats/JsonSceneWriter.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;

// Cell and colour of every cube drawn in the frame after, as "x,y,z:red,green,blue", in the order of the cells'
// "x;y;z" texts.
std::vector<std::string> placedCubes(VoxmereTesting::EditorHarness& harness)
{
    harness.input->script({});
    harness.editor->step();
    std::map<std::string, std::string> cubes;
    for (const auto& [cell, colour] : harness.renderer->drawnCubes()) {
        const auto [x, y, z] = cell;
        cubes[std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(z)]
            = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ":" + std::to_string(colour[0])
              + "," + std::to_string(colour[1]) + "," + std::to_string(colour[2]);
    }
    std::vector<std::string> placed;
    for (const auto& [key, cube] : cubes) {
        placed.push_back(cube);
    }
    return placed;
}

class SceneSerializerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The editor runs once before each test, and what that step prints is dropped so that
        // exact comparisons of the output hold.
        harness.editor->step();
        output.take();
    }

    // Serializing also prints the text after "serializedString:", so a test that checks the output
    // has to take it before or after this call with that line in mind.
    std::string serialize() { return *harness.editor->sceneSerializer->serialize().sharedPointer(); }
    bool deserialize(const std::string& text)
    {
        // The result is true only if the entries were placed just as they stand in the text.
        return harness.editor->sceneSerializer->deserialize(toNotNull(std::make_shared<std::string>(text)));
    }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
};

TEST_F(SceneSerializerTest, AnEmptySceneIsWrittenWithoutCameraOrCursor)
{
    EXPECT_EQ(serialize(), R"({"cubes": []})");
    EXPECT_EQ(output.take(), "serializedString:{\"cubes\": []}\n");
}

TEST_F(SceneSerializerTest, CubesAreWrittenInSceneOrderWithoutWhiteSpace)
{
    harness.editor->removeOrAddCubeAt(0, 0, -6, 255, 255, 0);
    harness.editor->removeOrAddCubeAt(1, 0, -6, 255, 0, 0);
    // Channels keep their low eight bits: 300 becomes 300 - 256 = 44 and -1 becomes 255. This cube
    // has the smallest x but is placed last, so the expected text shows placement order and not an
    // order by cell.
    harness.editor->removeOrAddCubeAt(-12, 345, 7, 300, -1, 0);
    // Placements print too; without this the comparison below would meet their lines as well.
    output.take();

    EXPECT_EQ(serialize(), R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[-12,345,7,44,255,0]]})");
    EXPECT_EQ(output.take(),
              "serializedString:{\"cubes\": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[-12,345,7,44,255,0]]}\n");
}

TEST_F(SceneSerializerTest, TheSceneWrittenAfterAPlacementHoldsTheNewCubeAndNotTheCursor)
{
    harness.editor->removeOrAddCubeAt(2, 0, 0, 0, 0, 255);
    // The button places a white cube at 6,0,0, where the cursor stands. The cursor is an object of
    // the same scene, so the expected text proves that it is left out.
    harness.input->script({ .use = true });
    harness.editor->step();
    harness.input->script({});
    // Taken between the two steps, so the line checked below must have been printed by the second
    // one, after the button was released.
    output.take();

    harness.editor->step();

    const std::string written = output.take();
    EXPECT_THAT(written, testing::HasSubstr("serializedString:{\"cubes\": [[2,0,0,0,0,255],[6,0,0,255,255,255]]}\n"));
}

TEST_F(SceneSerializerTest, AWrittenSceneLoadsBackIntoTheSameCubes)
{
    harness.editor->removeOrAddCubeAt(0, 0, -6, 255, 255, 0);
    harness.editor->removeOrAddCubeAt(-3, 4, 5, 0, 255, 255);
    harness.editor->removeOrAddCubeAt(16777216, -16777216, 0, 0, 0, 0);
    const std::string written = serialize();

    VoxmereTesting::EditorHarness loaded;
    loaded.settings.serializedScene = std::make_shared<std::string>(written);
    loaded.step();

    EXPECT_EQ(placedCubes(loaded), placedCubes(harness));
    // The loaded editor's cursor starts over the cube at 0,0,-6, so the cage round it has joined its scene.
    EXPECT_EQ(loaded.context->size(), harness.context->size() + 1);
    EXPECT_EQ(*loaded.editor->sceneSerializer->serialize().sharedPointer(), written);
}

// One text with everything that loading it must bring about: the return value, the complete output
// and the cubes left in the field. A loading can place cubes and still return false, so the three
// are stated separately.
struct ReaderCase {
    std::string name;
    // Every entry placed as it stands in the text.
    bool takenAsWritten;
    std::string text;
    // Compared as a whole, so a changed, missing or additional message makes the case fail.
    std::string output;
    // In the form and order of placedCubes(); empty when nothing is left in the field.
    std::vector<std::string> placed;
};

void PrintTo(const ReaderCase& test, std::ostream* stream) { *stream << test.name; }

class SceneReader : public SceneSerializerTest, public testing::WithParamInterface<ReaderCase> { };

// What one toggle prints. Placing and removing differ only in the last line, so expected outputs
// built from these two show which of them took place.
const std::string added = "removeOrAddCubeAtFront()\nEditorController::removeOrAddCubeAtFront()\n"
                          "objectsContext->addObject(cube);\n";
const std::string removed = "removeOrAddCubeAtFront()\nEditorController::removeOrAddCubeAtFront()\n"
                            "objectsContext->removeObject(cube);\n";

TEST_P(SceneReader, WritesWhatItReadsAndPlacesTheValidCubes)
{
    const ReaderCase& test = GetParam();

    const bool takenAsWritten = deserialize(test.text);

    EXPECT_EQ(output.take(), test.output);
    EXPECT_EQ(takenAsWritten, test.takenAsWritten);
    EXPECT_EQ(placedCubes(harness), test.placed);
}

// The echo is made from the parsed value, so white space is gone and members are sorted: "cubes"
// comes before "x". Values are cut toward zero before their range is checked: 16777216.5 becomes
// 16777216 and is placed, and -2147483648.9 still fits an int, whereas 16777217 is refused as a
// cell. The same limit does not hold for colours, which may be as large as an int and then keep
// their low eight bits, so 2147483647 gives 255 and -2147483648 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, SceneReader,
    testing::Values(
        ReaderCase { "EmptyScene",
                     true,
                     R"({"cubes": []})",
                     "Deserialize JSON: {\"cubes\":[]}\nDeserialized cubes vector: []\n",
                     {} },
        ReaderCase { "Null", false, "null", "Deserialize JSON: null\nDeserialized cubes vector: null\n", {} },
        ReaderCase { "NoCubesMember",
                     false,
                     R"({"other": 1})",
                     "Deserialize JSON: {\"other\":1}\nDeserialized cubes vector: null\n",
                     {} },
        ReaderCase { "TwoCubes",
                     true,
                     R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0]]})",
                     "Deserialize JSON: {\"cubes\":[[0,0,-6,255,255,0],[1,0,-6,255,0,0]]}\n"
                     "Deserialized cubes vector: [[0,0,-6,255,255,0],[1,0,-6,255,0,0]]\n"
                     "Raw cube: [0,0,-6,255,255,0]\n"
                         + added + "Raw cube: [1,0,-6,255,0,0]\n" + added,
                     { "0,0,-6:255,255,0", "1,0,-6:255,0,0" } },
        ReaderCase { "AnyJsonFormAndOtherMembers",
                     true,
                     " { \"x\" : true ,\n \"cubes\" : [ [ 1 , 2 , 3 , 4 , 5 , 6 ] ] } ",
                     "Deserialize JSON: {\"cubes\":[[1,2,3,4,5,6]],\"x\":true}\n"
                     "Deserialized cubes vector: [[1,2,3,4,5,6]]\nRaw cube: [1,2,3,4,5,6]\n"
                         + added,
                     { "1,2,3:4,5,6" } },
        ReaderCase { "FiveNumbersAreSkipped",
                     false,
                     R"({"cubes": [[1,2,3,4,5],[0,0,0,1,2,3]]})",
                     "Deserialize JSON: {\"cubes\":[[1,2,3,4,5],[0,0,0,1,2,3]]}\n"
                     "Deserialized cubes vector: [[1,2,3,4,5],[0,0,0,1,2,3]]\n"
                     "Raw cube: [1,2,3,4,5]\nrawCube.size() = 5Raw cube: [0,0,0,1,2,3]\n"
                         + added,
                     { "0,0,0:1,2,3" } },
        ReaderCase { "SingleValueAndNullElements",
                     false,
                     R"({"cubes": [7, null, "abc"]})",
                     "Deserialize JSON: {\"cubes\":[7,null,\"abc\"]}\n"
                     "Deserialized cubes vector: [7,null,\"abc\"]\n"
                     "Raw cube: 7\nrawCube.size() = 1Raw cube: null\nrawCube.size() = 0Raw cube: \"abc\"\n"
                     "rawCube.size() = 1",
                     {} },
        ReaderCase { "ASingleNumberIsOneElement",
                     false,
                     R"({"cubes": 5})",
                     "Deserialize JSON: {\"cubes\":5}\nDeserialized cubes vector: 5\nRaw cube: 5\nrawCube.size() = 1",
                     {} },
        ReaderCase { "MembersOfAnObjectAreElements",
                     false,
                     R"({"cubes": {"a": [1,1,1,9,9,9]}})",
                     "Deserialize JSON: {\"cubes\":{\"a\":[1,1,1,9,9,9]}}\n"
                     "Deserialized cubes vector: {\"a\":[1,1,1,9,9,9]}\nRaw cube: [1,1,1,9,9,9]\n"
                         + added,
                     { "1,1,1:9,9,9" } },
        ReaderCase { "TheSameEntryTwiceCancelsOut",
                     false,
                     R"({"cubes": [[4,4,4,1,1,1],[4,4,4,1,1,1]]})",
                     "Deserialize JSON: {\"cubes\":[[4,4,4,1,1,1],[4,4,4,1,1,1]]}\n"
                     "Deserialized cubes vector: [[4,4,4,1,1,1],[4,4,4,1,1,1]]\n"
                     "Raw cube: [4,4,4,1,1,1]\n"
                         + added
                         + "Raw cube: [4,4,4,1,1,1]\nCube 1 removes the cube at 4,4,4 that another entry placed\n"
                         + removed,
                     {} },
        ReaderCase { "FractionsTruncateTowardZeroAndBooleansCount",
                     false,
                     R"({"cubes": [[1.9,-0.5,true,255,false,0.99]]})",
                     "Deserialize JSON: {\"cubes\":[[1.9,-0.5,true,255,false,0.99]]}\n"
                     "Deserialized cubes vector: [[1.9,-0.5,true,255,false,0.99]]\n"
                     "Raw cube: [1.9,-0.5,true,255,false,0.99]\n"
                     "Cube 0 cell 1.9,-0.5,true taken as 1,0,1; colour 255,false,0.99 taken as 255,0,0\n"
                         + added,
                     { "1,0,1:255,0,0" } },
        ReaderCase { "ChannelsKeepTheirLowEightBits",
                     false,
                     R"({"cubes": [[0,0,1,256,300,-1]]})",
                     "Deserialize JSON: {\"cubes\":[[0,0,1,256,300,-1]]}\n"
                     "Deserialized cubes vector: [[0,0,1,256,300,-1]]\nRaw cube: [0,0,1,256,300,-1]\n"
                     "Cube 0 colour 256,300,-1 taken as 0,44,255\n"
                         + added,
                     { "0,0,1:0,44,255" } },
        ReaderCase { "NotJson",
                     false,
                     "-defaultTestRunner",
                     "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while parsing "
                     "value - invalid number; expected digit after '-'; last read: '-d'\n",
                     {} },
        ReaderCase { "TopLevelString",
                     false,
                     R"("cubes")",
                     "Deserialize JSON: \"cubes\"\n"
                     "[json.exception.type_error.305] cannot use operator[] with a string argument with string\n",
                     {} },
        ReaderCase {
            "SixMembersOfAnObject",
            false,
            R"({"cubes": [[1,1,1,1,1,1],{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6},[2,2,2,2,2,2]]})",
            "Deserialize JSON: "
            "{\"cubes\":[[1,1,1,1,1,1],{\"a\":1,\"b\":2,\"c\":3,\"d\":4,\"e\":5,\"f\":6},[2,2,2,2,2,2]]}\n"
            "Deserialized cubes vector: "
            "[[1,1,1,1,1,1],{\"a\":1,\"b\":2,\"c\":3,\"d\":4,\"e\":5,\"f\":6},[2,2,2,2,2,2]]\n"
            "Raw cube: [1,1,1,1,1,1]\n"
                + added
                + "Raw cube: {\"a\":1,\"b\":2,\"c\":3,\"d\":4,\"e\":5,\"f\":6}\n"
                  "[json.exception.type_error.305] cannot use operator[] with a numeric argument with object\n",
            { "1,1,1:1,1,1" } },
        ReaderCase { "AnEntryThatIsNotANumberEndsTheLoading",
                     false,
                     R"({"cubes": [[1,1,1,1,1,1],[2,2,2,2,2,"x"],[3,3,3,3,3,3]]})",
                     "Deserialize JSON: {\"cubes\":[[1,1,1,1,1,1],[2,2,2,2,2,\"x\"],[3,3,3,3,3,3]]}\n"
                     "Deserialized cubes vector: [[1,1,1,1,1,1],[2,2,2,2,2,\"x\"],[3,3,3,3,3,3]]\n"
                     "Raw cube: [1,1,1,1,1,1]\n"
                         + added
                         + "Raw cube: [2,2,2,2,2,\"x\"]\n"
                           "[json.exception.type_error.302] type must be number, but is string\n",
                     { "1,1,1:1,1,1" } },
        ReaderCase { "EntriesAreConvertedFromTheLast",
                     false,
                     R"({"cubes": [[[],0,0,0,0,null]]})",
                     "Deserialize JSON: {\"cubes\":[[[],0,0,0,0,null]]}\n"
                     "Deserialized cubes vector: [[[],0,0,0,0,null]]\nRaw cube: [[],0,0,0,0,null]\n"
                     "[json.exception.type_error.302] type must be number, but is null\n",
                     {} },
        ReaderCase {
            "CellsBeyondFloatPrecisionAreSkipped",
            false,
            R"({"cubes": [[16777217,0,0,1,1,1],[0,-16777217,0,1,1,1],[0,0,16777216.5,1,1,1],[16777216,-16777216,0,1,1,1]]})",
            "Deserialize JSON: "
            "{\"cubes\":[[16777217,0,0,1,1,1],[0,-16777217,0,1,1,1],[0,0,16777216.5,1,1,1],[16777216,-16777216,0,1,1,1]"
            "]}\n"
            "Deserialized cubes vector: "
            "[[16777217,0,0,1,1,1],[0,-16777217,0,1,1,1],[0,0,16777216.5,1,1,1],[16777216,-16777216,0,1,1,1]]\n"
            "Raw cube: [16777217,0,0,1,1,1]\nCube 0 skipped: a value is out of range\n"
            "Raw cube: [0,-16777217,0,1,1,1]\nCube 1 skipped: a value is out of range\n"
            "Raw cube: [0,0,16777216.5,1,1,1]\nCube 2 cell 0,0,16777216.5 taken as 0,0,16777216\n"
                + added + "Raw cube: [16777216,-16777216,0,1,1,1]\n" + added,
            { "0,0,16777216:1,1,1", "16777216,-16777216,0:1,1,1" } },
        ReaderCase {
            "ValuesBeyondIntAreSkipped",
            false,
            R"({"cubes": [[0,0,0,1e20,0,0],[0,0,0,0,2147483648,0],[0,0,0,0,0,-2147483649],[-1e20,0,0,0,0,0],[0,0,0,18446744073709551615,0,0],[0,0,0,2147483647,-2147483648,-2147483648.9]]})",
            "Deserialize JSON: "
            "{\"cubes\":[[0,0,0,1e+20,0,0],[0,0,0,0,2147483648,0],[0,0,0,0,0,-2147483649],[-1e+20,0,0,0,0,0],[0,0,0,"
            "18446744073709551615,0,0],[0,0,0,2147483647,-2147483648,-2147483648.9]]}\n"
            "Deserialized cubes vector: "
            "[[0,0,0,1e+20,0,0],[0,0,0,0,2147483648,0],[0,0,0,0,0,-2147483649],[-1e+20,0,0,0,0,0],[0,0,0,"
            "18446744073709551615,0,0],[0,0,0,2147483647,-2147483648,-2147483648.9]]\n"
            "Raw cube: [0,0,0,1e+20,0,0]\nCube 0 skipped: a value is out of range\n"
            "Raw cube: [0,0,0,0,2147483648,0]\nCube 1 skipped: a value is out of range\n"
            "Raw cube: [0,0,0,0,0,-2147483649]\nCube 2 skipped: a value is out of range\n"
            "Raw cube: [-1e+20,0,0,0,0,0]\nCube 3 skipped: a value is out of range\n"
            "Raw cube: [0,0,0,18446744073709551615,0,0]\nCube 4 skipped: a value is out of range\n"
            "Raw cube: [0,0,0,2147483647,-2147483648,-2147483648.9]\n"
            "Cube 5 colour 2147483647,-2147483648,-2147483648.9 taken as 255,0,0\n"
                + added,
            { "0,0,0:255,0,0" } }),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST_F(SceneSerializerTest, DeeplyNestedTextIsRefused)
{
    const std::string text = "{\"cubes\": [" + std::string(100000, '[') + std::string(100000, ']') + "]}";

    EXPECT_FALSE(deserialize(text));
    EXPECT_EQ(output.take(), "Scene JSON is nested deeper than 256 levels\n");
    EXPECT_TRUE(placedCubes(harness).empty());
}

TEST_F(SceneSerializerTest, CubesPlacedBeforeAFailureStayAndTheEditorGoesOn)
{
    deserialize(R"({"cubes": [[1,1,1,1,1,1],[2,2,2,2,2,{}]]})");
    output.take();

    harness.editor->step();

    EXPECT_EQ(placedCubes(harness), std::vector<std::string>({ "1,1,1:1,1,1" }));
    EXPECT_EQ(serialize(), R"({"cubes": [[1,1,1,1,1,1]]})");
}

// The serializer keeps what it wrote for each cube; whatever changed since, by any number of placements and
// removals anywhere in the order, its text must be the one written by a serializer that reads every cube.
TEST_F(SceneSerializerTest, AfterAnyChangesTheTextIsTheOneReadFromEveryCube)
{
    // The standard fixes the numbers this generator yields for a seed, so a failing step can be
    // reached again by running the test once more.
    std::mt19937 random(7);
    for (int step = 0; step < 400; step++) {
        // With only six columns, placements often meet an occupied cell, so removals are frequent
        // and the scene stays small.
        const int x = static_cast<int>(random() % 6);
        const int colour = static_cast<int>(random() % 256);
        // Two of the four values toggle a cube, one inserts and one removes, so the scene changes
        // in all these ways within one run.
        switch (random() % 4) {
        case 0:
        case 1:
            // Places, or removes the cube that stands there.
            harness.editor->removeOrAddCubeAt(x, 0, -6, colour, 255 - colour, 9);
            break;
        case 2:
            // A cube put back into the middle of the order, as undoing a removal does.
            {
                // This goes straight to the scene's collection, past the editor's own placement.
                // The row at y = 1 keeps these cubes apart from those toggled at y = 0.
                auto cube = Voxmere::CubeBuilder().makeCube(x, 1, -6, colour, 0, 0);
                DrovikUtils::getObjectPosition(cube)->x = static_cast<float>(x);
                // The index runs from 0 to the size inclusive; the size itself means appending at
                // the end.
                harness.context->insertObjectAtIndex(
                    cube, static_cast<int>(random() % static_cast<unsigned>(harness.context->size() + 1)));
                break;
            }
        case 3:
            // With two objects or fewer the remainder below would be taken by zero. With five
            // objects the index is 2 plus 0 to 2, so the first two places are never chosen.
            if (harness.context->size() > 2) {
                harness.context->removeObject(harness.context->objectAtIndex(
                    2 + static_cast<int>(random() % static_cast<unsigned>(harness.context->size() - 2))));
            }
            break;
        }
        // Now and then several changes come between two texts, as touch placements print none.
        if (random() % 3 == 0) {
            continue;
        }
        // A new serializer has nothing kept from earlier texts, so it has to read each cube. The
        // editor's own one lives through the whole loop and carries its kept pieces from step to
        // step.
        Voxmere::SceneSerializer fresh(toNotNull(harness.context), toNotNull(harness.editor));
        // Stops at the first difference, since later steps would build on the same wrong text; the
        // step number tells which change caused it.
        ASSERT_EQ(*harness.editor->sceneSerializer->sceneText().sharedPointer(), *fresh.sceneText().sharedPointer())
            << "step " << step;
    }
}

// The scene line is the kept text: after every kind of step on an opened scene, each printed line must be the
// one that the writer makes of the whole scene, touch steps that print none included.
TEST(SceneSerializerKeptText, EveryLinePrintedIsTheWritersTextOfTheScene)
{
    // Declared before the harness, so the capture is in place before the editor is built and
    // outlasts it.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
    VoxmereScene::Scene opened;
    for (int x = 0; x < 40; x++) {
        // Fills columns 0 to 6 row by row: 39 lands at column 4, row 5. The largest red is 39 * 6
        // = 234, which still fits a byte, so the forty colours differ.
        opened.place({ { x % 7, x / 7, -6 }, { static_cast<std::uint8_t>(x * 6), 9, 200 } });
    }
    // Handed over before the first step, so that the editor starts with these cubes instead of
    // receiving them as changes.
    harness.settings.openedScene = std::move(opened);
    harness.step();
    output.take();
    auto& editor = *harness.editor->sceneEditor;
    // Captures by reference and writes the scene anew at each call, so it gives the line for the
    // scene as it is then. The closing line break keeps a longer line from matching by its
    // beginning.
    const auto writersLine
        = [&] { return "serializedString:" + VoxmereFormats::JsonSceneWriter::write(editor.scene()) + "\n"; };
    // The cell lies outside the opened block, so this adds a cube behind the forty that came with
    // the scene.
    editor.apply({ { { 50, 0, -6 }, std::nullopt, VoxmereScene::Color { 1, 2, 3 } } });
    EXPECT_THAT(output.take(), testing::HasSubstr(writersLine())) << "a placement after the opened cubes";
    std::mt19937 random(11);
    for (int step = 0; step < 300; step++) {
        std::vector<VoxmereScene::SceneChange> changes;
        // The number of changes, one to three, is drawn once at the start of the loop, so a single
        // printed line may have to account for several cells.
        for (int change = 1 + static_cast<int>(random() % 3); change > 0; change--) {
            // Eight columns and seven rows cover the opened block and one column and row beyond
            // it, so changes meet both occupied and empty cells. Values in braces are evaluated
            // from left to right, so the column is drawn first with each compiler.
            const VoxmereScene::Cell cell { static_cast<int>(random() % 8), static_cast<int>(random() % 7), -6 };
            changes.push_back({ cell, std::nullopt,
                                random() % 2 ? std::nullopt
                                             : std::optional(VoxmereScene::Color {
                                                 static_cast<std::uint8_t>(random() % 256), 0, 7 }) });
        }
        // Three values in five apply the changes, so there is usually something to undo. The
        // changes are drawn in either case.
        switch (random() % 5) {
        case 0:
            editor.undo();
            break;
        case 1:
            editor.redo();
            break;
        default:
            editor.apply(changes);
        }
        const std::string printed = output.take();
        if (printed.find("serializedString:") == std::string::npos) {
            // A step that printed no scene line leaves nothing to compare, but its changes must
            // still show in the next line that is printed.
            continue;
        }
        // Searches instead of comparing whole, as other messages may stand around the scene line.
        ASSERT_NE(printed.find(writersLine()), std::string::npos) << "step " << step << ": " << printed;
    }
    // One step with the finger down and one with it lifted. The placement prints no scene line, so
    // the kept text must take it in without having been printed.
    harness.step({ .touches = { { 500, 200 } } });
    harness.step();
    output.take();
    // Another change is needed to have a line printed at all; that line must then account for the
    // touch as well. Taking the first cube's cell requires that the scene is not empty.
    editor.apply({ { editor.scene().cubes().front().cell, std::nullopt, std::nullopt } });
    EXPECT_THAT(output.take(),
                testing::HasSubstr("serializedString:" + VoxmereFormats::JsonSceneWriter::write(editor.scene()) + "\n"))
        << "after a touch's placement, which prints no line";
}

TEST(SceneSerializer, ReadsPixelsOfEveryDepth)
{
    // The bytes are in memory order, lowest first, and the pixel is the number they must be read
    // as: 0x34, 0x12 becomes 0x1234. The four formats take one to four bytes per pixel.
    struct Case {
        Uint32 format;
        std::vector<Uint8> bytes;
        std::uint32_t pixel;
    };
    const std::vector<Case> cases = {
        { SDL_PIXELFORMAT_INDEX8, { 0x7f }, 0x7f },
        { SDL_PIXELFORMAT_RGB565, { 0x34, 0x12 }, 0x1234 },
        { SDL_PIXELFORMAT_RGB24, { 0x56, 0x34, 0x12 }, 0x123456 },
        { SDL_PIXELFORMAT_ABGR8888, { 0x78, 0x56, 0x34, 0x12 }, 0x12345678 },
    };
    for (const Case& test : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 0, test.format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        // Points to column 2 of row 1, the last pixel of the surface. Rows are stepped by the
        // pitch, because SDL pads them: three pixels of three bytes take 9 bytes but a row takes
        // 12, so the offset is 12 + 6 = 18.
        auto* pixel = static_cast<Uint8*>(surface->pixels) + surface->pitch + 2 * surface->format->BytesPerPixel;
        std::copy(test.bytes.begin(), test.bytes.end(), pixel);

        EXPECT_EQ(Voxmere::SceneSerializer::getPixel(surface, 2, 1), test.pixel) << SDL_GetPixelFormatName(test.format);
        // SDL clears a new surface, so the untouched first pixel must read as 0; a reader that
        // ignored the coordinates would fail one of the two checks.
        EXPECT_EQ(Voxmere::SceneSerializer::getPixel(surface, 0, 0), 0u);
        // The checks above do not leave the loop when they fail, so the surface is released in
        // that case too.
        SDL_FreeSurface(surface);
    }
}

} // namespace
