#include "PngBytes.h"
#include "VoxBytes.h"

#include <VoxmereFormats/SceneFormat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

using VoxmereFormats::SceneContent;
using VoxmereFormats::SceneFormat;

struct LookupCase {
    const char* name;
    const char* path;
    // Empty when no format is named.
    const char* extension;
    SceneContent content;
    bool readable;
    // The option that picks the format among those of its extension.
    const char* option = "";
};

class SceneFormatLookupTest : public testing::TestWithParam<LookupCase> { };

TEST_P(SceneFormatLookupTest, TheExtensionNamesTheFormatInAnyCase)
{
    const LookupCase& test = GetParam();
    const SceneFormat* format = SceneFormat::of(test.path, test.option);
    if (*test.extension == '\0') {
        EXPECT_EQ(format, nullptr);
        return;
    }
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->extension, test.extension);
    EXPECT_EQ(format->content, test.content);
    EXPECT_EQ(format->readable(), test.readable);
    EXPECT_EQ(format->writer != nullptr, test.content != SceneContent::picture);
    EXPECT_EQ(format->option, test.option);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SceneFormatLookupTest,
    testing::Values(LookupCase { "Json", "dir.vox/castle.json", ".json", SceneContent::scene, true },
                    LookupCase { "VoxInUpperCase", "CASTLE.VOX", ".vox", SceneContent::scene, true },
                    LookupCase { "ObjMixedCase", "a/b.Obj", ".obj", SceneContent::mesh, false },
                    LookupCase { "Glb", "b.glb", ".glb", SceneContent::mesh, false },
                    LookupCase { "Gltf", "b.GLTF", ".gltf", SceneContent::mesh, false },
                    LookupCase { "Stl", "part.STL", ".stl", SceneContent::mesh, false },
                    LookupCase { "PlyIsBinary", "cloud.ply", ".ply", SceneContent::mesh, false },
                    LookupCase { "PlyAsText", "cloud.Ply", ".ply", SceneContent::mesh, false, "--ascii" },
                    LookupCase { "PngInUpperCase", "shot.PNG", ".png", SceneContent::picture, true },
                    LookupCase { "PngSlices", "sheet.png", ".png", SceneContent::layers, false, "--slices" },
                    LookupCase { "OptionOfAnotherExtension", "part.stl", "", SceneContent::mesh, false, "--ascii" },
                    LookupCase { "NoExtension", "json", "", SceneContent::scene, false },
                    LookupCase { "OtherExtension", "castle.json.txt", "", SceneContent::scene, false },
                    LookupCase { "JustTheDot", "castle.", "", SceneContent::scene, false },
                    LookupCase { "HiddenFileWithoutExtension", ".json", "", SceneContent::scene, false }),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(SceneFormat, EveryExtensionIsLowerCaseAndNamesItsOwnFormat)
{
    for (const SceneFormat& format : SceneFormat::all()) {
        EXPECT_EQ(SceneFormat::of("x" + std::string(format.extension), format.option), &format) << format.extension;
        EXPECT_FALSE(format.name.empty()) << format.extension;
    }
}

TEST(SceneFormat, EverySceneFormatReadsBackWhatItWrites)
{
    VoxmereScene::Scene scene;
    scene.place({ { 0, 0, -6 }, { 255, 255, 0 } });
    // 300 lies more than 256 cells from the other cube's y of 0, and x is negative, so neither
    // scene format can get by with bytes counted from zero.
    scene.place({ { -40, 300, 7 }, { 1, 2, 3 } });
    for (const SceneFormat& format : SceneFormat::all()) {
        // Mesh formats have no reader and pictures have no writer either, so the round trip is for
        // scenes alone.
        if (format.content != SceneContent::scene) {
            continue;
        }
        const auto writing = format.write(scene, "scene" + std::string(format.extension));
        ASSERT_EQ(writing.files.size(), 1u) << format.extension;
        EXPECT_EQ(writing.files[0].path, "scene" + std::string(format.extension));
        EXPECT_TRUE(writing.summary.empty()) << format.extension;
        const auto reading = format.read(writing.files[0].bytes);
        EXPECT_TRUE(reading.unchanged()) << format.extension;
        // The cubes may come back in another order; cells and colours must be the same.
        EXPECT_THAT(reading.scene.cubes(), testing::UnorderedElementsAreArray(scene.cubes())) << format.extension;
    }
}

TEST(SceneFormat, ObjWritesItsMaterialsFirstBesideIt)
{
    VoxmereScene::Scene scene;
    scene.place({ { 0, 0, 0 }, { 255, 0, 0 } });

    // The path is given twice: once to find the format, once to name the files. The material file
    // takes the same folder and stem.
    const auto writing = SceneFormat::of("out/Model.OBJ")->write(scene, "out/Model.OBJ");

    ASSERT_EQ(writing.files.size(), 2u);
    EXPECT_EQ(writing.files[0].path, "out/Model.mtl");
    EXPECT_EQ(writing.files[1].path, "out/Model.OBJ");
    // Just the name, without "out/", because the reference is relative to the OBJ file's own
    // folder.
    EXPECT_THAT(writing.files[1].bytes, testing::HasSubstr("mtllib Model.mtl\n"));
    EXPECT_THAT(writing.files[0].bytes, testing::HasSubstr("newmtl colour_ff0000\n"));
    // One cube has 6 faces of 2 triangles.
    EXPECT_EQ(writing.summary, "12 triangles, 1 materials");
}

// Every reader gives its refusal in the reading, not as an exception.
TEST(SceneFormat, AFileThatCannotBeReadIsAnUnfinishedReadingWithItsReason)
{
    const struct {
        const char* extension;
        std::string bytes;
        const char* reason;
    } cases[] = {
        { ".json", "{\"cubes\": [", "parse error" },
        { ".vox", "VOX ", "Not a readable .vox file" },
        { ".vox", VoxBytes::file(VoxBytes::size(1, 1, 1)), "Not a readable .vox file" },
        { ".png", "\x89PNG\r\n\x1a\n", "it is no PNG picture: it ends before its size" },
    };
    for (const auto& test : cases) {
        const SceneFormat* format = SceneFormat::of("in" + std::string(test.extension));
        ASSERT_NE(format, nullptr) << test.extension;
        const auto reading = format->read(test.bytes);
        EXPECT_FALSE(reading.finished) << test.extension << " " << test.bytes;
        ASSERT_FALSE(reading.notes.empty()) << test.extension;
        EXPECT_THAT(reading.notes.back(), testing::HasSubstr(test.reason)) << test.extension;
    }
}

struct ScreenCase {
    const char* name;
    const char* extension;
    std::uintmax_t size;
    std::string start;
    // Empty when the file may be one of the format.
    const char* refusal;
};

class SceneFormatScreenTest : public testing::TestWithParam<ScreenCase> { };

// A file is refused only for what its reading would not take either.
TEST_P(SceneFormatScreenTest, RefusesOnlyWhatCannotBeAFileOfTheFormat)
{
    const ScreenCase& test = GetParam();
    const SceneFormat& format = *SceneFormat::of("in" + std::string(test.extension));
    ASSERT_NE(format.screen, nullptr);
    const std::string refusal = format.screen(test.size, test.start);
    EXPECT_EQ(refusal, test.refusal);
    if (!refusal.empty() && test.size == test.start.size()) {
        EXPECT_FALSE(format.read(test.start).unchanged());
    }
}

constexpr std::uintmax_t gibibyte = std::uintmax_t { 1 } << 30;

// A PNG's signature and header chunk.
std::string pngStart(std::uint32_t width, std::uint32_t height)
{
    return PngBytes::signature + PngBytes::header(width, height, 8, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, SceneFormatScreenTest,
    testing::Values(ScreenCase { "JsonObject", ".json", 15, "{\"cubes\": [  ]}", "" },
                    ScreenCase { "JsonAfterWhiteSpace", ".json", 17, " \t\r\n{\"cubes\": []}", "" },
                    ScreenCase { "JsonAfterByteOrderMark", ".json", 16, "\xEF\xBB\xBF{\"cubes\": []}", "" },
                    ScreenCase { "JsonByteOrderMarkOnly", ".json", 3, "\xEF\xBB\xBF", "" },
                    ScreenCase { "JsonEmpty", ".json", 0, "", "" },
                    ScreenCase { "JsonOnlyWhiteSpaceSoFar", ".json", 1 << 20, "   ", "" },
                    ScreenCase { "JsonWords", ".json", 13, "not a scene {", "it does not start with {" },
                    ScreenCase { "JsonArray", ".json", 5, "[1,2]", "it does not start with {" },
                    ScreenCase { "JsonLargest", ".json", gibibyte - 1, "{", "" },
                    ScreenCase { "JsonTooLarge", ".json", gibibyte, "{",
                                 "1073741824 bytes, and a scene file has less than 1073741824" },
                    ScreenCase { "Vox", ".vox", 8, std::string("VOX \x96\0\0\0", 8), "" },
                    ScreenCase { "VoxShorterThanItsMark", ".vox", 2, "VO", "" },
                    ScreenCase { "VoxEmpty", ".vox", 0, "", "" },
                    ScreenCase { "VoxOtherMark", ".vox", 8, "RIFF\0\0\0\0", "it does not start with \"VOX \"" },
                    ScreenCase { "VoxLowerCaseMark", ".vox", 4, "vox ", "it does not start with \"VOX \"" },
                    ScreenCase { "VoxTooLarge", ".vox", 3 * gibibyte, "VOX ",
                                 "3221225472 bytes, and a scene file has less than 1073741824" },
                    ScreenCase { "PngOfTheLargestSize", ".png", 1 << 20, pngStart(4096, 4096), "" },
                    ScreenCase { "PngShorterThanItsSize", ".png", 12, pngStart(1, 1).substr(0, 12), "" },
                    ScreenCase { "PngEmpty", ".png", 0, "", "" },
                    ScreenCase { "PngWider", ".png", 1 << 20, pngStart(4097, 3),
                                 "the picture is 4097 by 3 pixels, and a picture to read has at most 4096 by 4096" },
                    ScreenCase { "PngOtherMark", ".png", 6, "GIF89a", "it is no PNG picture" },
                    ScreenCase { "PngTooLarge", ".png", gibibyte, pngStart(1, 1),
                                 "1073741824 bytes, and a scene file has less than 1073741824" }),
    [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST(SceneFormat, OnlyTheReadFormatsHaveAScreen)
{
    for (const SceneFormat& format : SceneFormat::all()) {
        EXPECT_EQ(format.screen != nullptr, format.readable()) << format.extension;
    }
}

TEST(SceneFormat, ASceneFileIsInItsExtensionsSceneFormatOrElseSceneText)
{
    const struct {
        const char* path;
        const char* extension;
    } cases[]
        = { { "castle.json", ".json" }, { "FIGURE.VOX", ".vox" }, { "castle.txt", ".json" }, { "castle", ".json" },
            { "mesh.obj", ".json" },    { "shot.png", ".json" },  { "part.stl", ".json" },   { "cloud.ply", ".json" } };
    for (const auto& test : cases) {
        EXPECT_EQ(SceneFormat::ofSceneFile(test.path).extension, test.extension) << test.path;
    }
}

// The scene text's reading says what it takes as it reads, its notes among the rest.
TEST(SceneFormat, AReadingWritesItsTraceWhenTheFormatHasOne)
{
    for (const SceneFormat& format : SceneFormat::all()) {
        if (!format.readable()) {
            continue;
        }
        std::ostringstream trace;
        const auto reading
            = format.read(format.extension == ".json" ? "{\"cubes\": [[1,2,3,1.5,0,0]]}" : "VOX ", &trace);
        ASSERT_FALSE(reading.notes.empty()) << format.extension;
        EXPECT_EQ(trace.str().find(reading.notes.back()) != std::string::npos, format.notesInTrace)
            << format.extension << ": " << trace.str();
        // A format without a trace writes nothing.
        EXPECT_EQ(trace.str().empty(), !format.notesInTrace) << format.extension;
    }
}

} // namespace
