/*
 * Checks the table of file formats: which one a path leads to, what each can do, and what reading
 * and writing through it give. Lookups go from a path to an entry of SceneFormat::all(), and the
 * later tests call write and read on such entries. Writing gives a list of files with a summary,
 * and reading gives a scene with notes, also when the bytes are refused.
 */
#include "VoxBytes.h"

#include <VoxmereFormats/SceneFormat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using VoxmereFormats::SceneContent;
using VoxmereFormats::SceneFormat;

struct LookupCase {
    const char* name;
    const char* path;
    // Empty when no format is named.
    const char* extension;
    // Not looked at when the extension is empty, and neither is readable.
    SceneContent content;
    bool readable;
};

class SceneFormatLookupTest : public testing::TestWithParam<LookupCase> { };

TEST_P(SceneFormatLookupTest, TheExtensionNamesTheFormatInAnyCase)
{
    const LookupCase& test = GetParam();
    const SceneFormat* format = SceneFormat::of(test.path);
    // The test ends here for a path without a known format, as there is no entry to ask further.
    if (*test.extension == '\0') {
        EXPECT_EQ(format, nullptr);
        return;
    }
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->extension, test.extension);
    EXPECT_EQ(format->content, test.content);
    EXPECT_EQ(format->readable(), test.readable);
    // A picture is the one kind of content that has no scene writer.
    EXPECT_EQ(format->writer != nullptr, test.content != SceneContent::picture);
}

// Only what follows the last dot of the file name counts: the folder "dir.vox" does not matter,
// and "castle.json.txt" is not JSON. A name that merely starts with a dot has no extension.
INSTANTIATE_TEST_SUITE_P(
    Paths, SceneFormatLookupTest,
    testing::Values(LookupCase { "Json", "dir.vox/castle.json", ".json", SceneContent::scene, true },
                    LookupCase { "VoxInUpperCase", "CASTLE.VOX", ".vox", SceneContent::scene, true },
                    LookupCase { "ObjMixedCase", "a/b.Obj", ".obj", SceneContent::mesh, false },
                    LookupCase { "Glb", "b.glb", ".glb", SceneContent::mesh, false },
                    LookupCase { "Gltf", "b.GLTF", ".gltf", SceneContent::mesh, false },
                    LookupCase { "PngInUpperCase", "shot.PNG", ".png", SceneContent::picture, false },
                    LookupCase { "NoExtension", "json", "", SceneContent::scene, false },
                    LookupCase { "OtherExtension", "castle.json.txt", "", SceneContent::scene, false },
                    LookupCase { "JustTheDot", "castle.", "", SceneContent::scene, false },
                    LookupCase { "HiddenFileWithoutExtension", ".json", "", SceneContent::scene, false }),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(SceneFormat, EveryExtensionIsLowerCaseAndNamesItsOwnFormat)
{
    for (const SceneFormat& format : SceneFormat::all()) {
        // Compares addresses, so a second entry with the same extension would fail here, as would
        // one with capitals that a lookup in lower case cannot match.
        EXPECT_EQ(SceneFormat::of("x" + std::string(format.extension)), &format) << format.extension;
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
    // A JSON text cut off inside its list, a .vox file that ends after its first four bytes, and
    // one that gives a size but no voxels.
    const struct {
        const char* extension;
        std::string bytes;
        const char* reason;
    } cases[] = {
        { ".json", "{\"cubes\": [", "parse error" },
        { ".vox", "VOX ", "Not a readable .vox file" },
        { ".vox", VoxBytes::file(VoxBytes::size(1, 1, 1)), "Not a readable .vox file" },
    };
    for (const auto& test : cases) {
        const SceneFormat* format = SceneFormat::of("in" + std::string(test.extension));
        ASSERT_NE(format, nullptr) << test.extension;
        const auto reading = format->read(test.bytes);
        EXPECT_FALSE(reading.finished) << test.extension << " " << test.bytes;
        // back() on an empty list is undefined, so the test stops here if there is no note.
        ASSERT_FALSE(reading.notes.empty()) << test.extension;
        EXPECT_THAT(reading.notes.back(), testing::HasSubstr(test.reason)) << test.extension;
    }
}

} // namespace
