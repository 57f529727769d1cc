// Scene texts far larger than the editor writes: many entries, deep nesting, very long numbers. Each must
// load like any other text, without crashing; how long they take is measured by SceneLoadingBenchmark.

#include "EditorHarness.h"

#include <Voxmere/SceneSerializer.h>
#include <VoxmereTesting/CoutCapture.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using VostrelCore::Utils::Shortcuts::toNotNull;

constexpr int hundredThousand = 100000;

// Cells spread over a 100 x 100 x 10 block.
std::string entry(int index)
{
    // Index 12345 gives cell 45,23,1 and red 57 (12345 - 48 * 256). Indexes below 100000 give
    // distinct cells, so no entry in one run of them removes another's cube.
    return "[" + std::to_string(index % 100) + "," + std::to_string(index / 100 % 100) + ","
           + std::to_string(index / 10000) + "," + std::to_string(index % 256) + ",7,9]";
}

std::string scene(const std::string& cubes) { return "{\"cubes\": [" + cubes + "]}"; }

class SceneSerializerLargeInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        harness.editor->step();
        // Throws away what the first step printed, so that a test sees only the output of its own
        // loading.
        output.take();
    }

    void deserialize(const std::string& text)
    {
        harness.editor->sceneSerializer->deserialize(toNotNull(std::make_shared<std::string>(text)));
    }

    // "x,y,z:red,green,blue" of the cube drawn at the cell in the next frame, or "none".
    std::string cubeAt(int x, int y, int z)
    {
        harness.input->script({});
        harness.editor->step();
        const auto drawn = harness.renderer->drawnCubes();
        const auto cube = drawn.find({ x, y, z });
        if (cube == drawn.end()) {
            return "none";
        }
        const auto& [red, green, blue] = cube->second;
        return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ":" + std::to_string(red) + ","
               + std::to_string(green) + "," + std::to_string(blue);
    }

    std::size_t sceneSize() const { return harness.editor->sceneEditor->scene().size(); }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
};

TEST_F(SceneSerializerLargeInputTest, AHundredThousandEntriesPlaceAHundredThousandCubes)
{
    std::string cubes;
    for (int index = 0; index < hundredThousand; index++) {
        cubes += (index ? "," : "") + entry(index);
    }
    const int sceneBefore = harness.context->size();

    deserialize(scene(cubes));

    EXPECT_EQ(sceneSize(), size_t(hundredThousand));
    // Drawn by chunks, the cubes are no objects of the scene.
    EXPECT_EQ(harness.context->size(), sceneBefore);
    EXPECT_EQ(cubeAt(0, 0, 0), "0,0,0:0,7,9");
    EXPECT_EQ(cubeAt(99, 99, 9), "99,99,9:159,7,9");
}

// Every removal goes through the scene's object collection, which once walked it from the front for each.
TEST_F(SceneSerializerLargeInputTest, AHundredThousandEntriesThatRemoveWhatTheyPlacedLeaveTheSceneAsItWas)
{
    std::string cubes;
    for (int index = 0; index < hundredThousand / 2; index++) {
        cubes += (index ? "," : "") + entry(index);
    }
    for (int index = hundredThousand / 2 - 1; index >= 0; index--) {
        cubes += "," + entry(index);
    }
    const auto sceneObjects = [this] {
        std::vector<std::shared_ptr<VostrelCore::Object>> objects;
        for (int index = 0; index < harness.context->size(); index++) {
            objects.push_back(harness.context->objectAtIndex(index));
        }
        return objects;
    };
    const auto sceneBefore = sceneObjects();

    deserialize(scene(cubes));

    EXPECT_EQ(sceneSize(), 0u);
    EXPECT_EQ(sceneObjects(), sceneBefore);
    EXPECT_NE(std::find(sceneBefore.begin(), sceneBefore.end(), harness.editor->cursorCube), sceneBefore.end());
}

struct NestingCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so
// reports show the short name instead of the contents of the struct.
void PrintTo(const NestingCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class SceneSerializerNestingTest : public SceneSerializerLargeInputTest,
                                   public testing::WithParamInterface<NestingCase> { };

// Printing or copying a parsed value recurses once per level; a million levels would overflow the stack.
TEST_P(SceneSerializerNestingTest, AMillionLevelsAreRefusedWithoutCrashing)
{
    deserialize(GetParam().text);

    EXPECT_EQ(output.take(), "Scene JSON is nested deeper than 256 levels\n");
    EXPECT_EQ(sceneSize(), 0u);
}

const int million = 1000000;

// The unclosed arrays are not valid JSON, yet the nesting message is expected and not a syntax
// error, so the depth must be noticed before the end of the text is reached. The objects and the
// mixed case show that both kinds of bracket count as levels.
INSTANTIATE_TEST_SUITE_P(
    Texts, SceneSerializerNestingTest,
    testing::Values(NestingCase { "ArraysAtTheTop", std::string(million, '[') + std::string(million, ']') },
                    NestingCase { "ArraysInAnEntry", scene(std::string(million, '[') + std::string(million, ']')) },
                    NestingCase { "UnclosedArrays", scene(std::string(million, '[')) },
                    NestingCase { "ObjectsAtTheTop",
                                  [] {
                                      std::string text;
                                      for (int level = 0; level < million; level++) {
                                          text += "{\"cubes\":";
                                      }
                                      return text + "null" + std::string(million, '}');
                                  }() },
                    NestingCase { "ArraysAndObjectsInTurn",
                                  [] {
                                      std::string text = "{\"cubes\": [";
                                      // Each round opens an array and an object, so half a million
                                      // rounds make a million levels.
                                      for (int level = 0; level < million / 2; level++) {
                                          text += "[{\"a\":";
                                      }
                                      for (int level = 0; level < million / 2; level++) {
                                          text += "}]";
                                      }
                                      return text + "]}";
                                  }() }),
    [](const testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

TEST_F(SceneSerializerLargeInputTest, NestingUpToTheLimitIsReadAndPrintedInFull)
{
    // The scene object and the cube list take two of the 256 levels.
    const std::string nested = std::string(254, '[') + std::string(254, ']');

    deserialize(scene(nested + "," + entry(1)));

    const std::string text = output.take();
    // The outermost of the nested arrays has one element, so the entry is skipped with its size,
    // and the following entry is still placed. The size is printed without a line break, which is
    // why the next "Raw cube" follows it directly.
    EXPECT_THAT(text, HasSubstr("Raw cube: " + nested + "\nrawCube.size() = 1Raw cube: " + entry(1) + "\n"));
    EXPECT_EQ(cubeAt(1, 0, 0), "1,0,0:1,7,9");
}

struct LongNumberCase {
    const char* name;
    std::string x;
    // What the cell becomes, or an empty text when the entry is refused.
    std::string cube;
    std::string message;
};

void PrintTo(const LongNumberCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class SceneSerializerLongNumberTest : public SceneSerializerLargeInputTest,
                                      public testing::WithParamInterface<LongNumberCase> { };

TEST_P(SceneSerializerLongNumberTest, AMillionDigitsReadAsTheirValue)
{
    deserialize(scene("[" + GetParam().x + ",0,0,1,2,3]"));

    const std::string text = output.take();
    if (GetParam().cube.empty()) {
        EXPECT_EQ(sceneSize(), 0u);
        EXPECT_THAT(text, StartsWith(GetParam().message));
    } else {
        EXPECT_EQ(sceneSize(), 1u);
        EXPECT_EQ(cubeAt(std::stoi(GetParam().cube), 0, 0), GetParam().cube + ",0,0:1,2,3");
        EXPECT_THAT(text, Not(HasSubstr("json.exception")));
    }
}

// Fractions are cut off, so 2.444... becomes 2, and numbers too small for a double become 0. An
// exponent made of zeroes is 0, so 5e-000... is 5. The last two are beyond the range of a double,
// which the parser reports as error 406.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SceneSerializerLongNumberTest,
    testing::Values(LongNumberCase { "Fraction", "0." + std::string(million, '0') + "1", "0", "" },
                    LongNumberCase { "Mantissa", "2." + std::string(million, '4'), "2", "" },
                    LongNumberCase { "LeadingZeroesOfTheExponent", "5e-" + std::string(million, '0'), "5", "" },
                    LongNumberCase { "TinyExponent", "1e-" + std::string(million, '9'), "0", "" },
                    LongNumberCase { "Integer", "1" + std::string(million, '0'), "",
                                     "[json.exception.out_of_range.406] number overflow parsing '1000" },
                    LongNumberCase { "HugeExponent", "1e" + std::string(million, '9'), "",
                                     "[json.exception.out_of_range.406] number overflow parsing '1e999" }),
    [](const testing::TestParamInfo<LongNumberCase>& info) { return info.param.name; });

} // namespace
