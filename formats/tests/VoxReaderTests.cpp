#include "VoxBytes.h"
#include "SceneCubes.h"

#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <VoxmereTesting/ErrorMessage.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace VoxBytes;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using VoxmereFormats::VoxReader;

// The smallest model that still shows something: one voxel at the origin with colour index 1,
// which the test palette turns into 0,0,0. It takes both chunks, because the reader refuses a SIZE
// without an XYZI and the reverse.
std::string oneCubeModel() { return size(1, 1, 1) + voxels({ { 0, 0, 0, 1 } }); }

// Groups from first on, each holding the next twice: 2 to the levels paths, the last group holds nothing.
std::string pathsDoublingDown(int first, int levels)
{
    std::string chunks;
    for (int level = 0; level < levels; level++) {
        // Naming the same child twice is what doubles the paths: from group 1 with 24 levels, 25
        // groups make 16777216 paths in a small file.
        chunks += group(first + level, { first + level + 1, first + level + 1 });
    }
    // The closing group makes the last child id point at a node that exists; without it the file
    // could be refused for a missing node instead of for its paths. With levels 0 it is the whole
    // result.
    return chunks + group(first + levels, {});
}

// One readable file with what must come out of it. The name also becomes part of the test's name,
// so it has to be unique in the list and made of letters and digits.
struct ReadCase {
    const char* name;
    std::string bytes;
    // Written as "x,y,z:r,g,b" with y up, after the turn from the file's axes. Their order does
    // not matter.
    std::vector<std::string> cubes;
    // Compared in order and word for word. An empty list is a check too: the reader must then have
    // nothing to report.
    std::vector<std::string> notes;
};

// GoogleTest finds this overload by the type of its argument. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const ReadCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class VoxReaderTest : public testing::TestWithParam<ReadCase> { };

// A placed model is moved so that its pivot cell, floor(size / 2), meets the translation. With
// size 3 the voxel 0,0,0 lies 1 before the pivot on each axis, so "_t" 10 20 30 puts it at vox
// 9,19,29, which is 9,29,-20 here.
TEST_P(VoxReaderTest, PlacesEveryModelOfTheFileYUp)
{
    // A refusal arrives as an exception, so a file that is wrongly refused fails here before the
    // comparisons.
    const auto reading = VoxReader::read(GetParam().bytes);

    // Colours are checked through the palette index: voxel 1,0,0 with index 5 must become
    // "1,0,-1:4,8,12", since the test palette holds 4,8,12 at index 5 and indices start at 1.
    EXPECT_THAT(cubesOf(reading.scene), UnorderedElementsAreArray(GetParam().cubes));
    // Repeats are gathered into one note: two LAYR chunks are named once, and a transform with
    // three frames reports 2 left out.
    EXPECT_EQ(reading.notes, GetParam().notes);
}

// z up there is y up here: vox (x, y, z) is our (x, z, -y - 1).
INSTANTIATE_TEST_SUITE_P(
    Files, VoxReaderTest,
    testing::Values(
        ReadCase { "OneModelWithoutSceneGraph",
                   file(size(2, 3, 4) + voxels({ { 1, 0, 0, 5 }, { 0, 2, 3, 1 } }) + palette()),
                   { "1,0,-1:4,8,12", "0,3,-3:0,0,0" },
                   {} },
        ReadCase { "UnknownChunksAreSkippedBySizeAndKept",
                   file(chunk("PACK", int32(1)) + chunk("ABCD", "whatever", chunk("SIZE", int32(0))) + size(1, 1, 1)
                        + voxels({ { 0, 0, 0, 3 } }) + chunk("MATL", int32(7) + attributes({ { "_type", "_diffuse" } }))
                        + palette()),
                   { "0,0,-1:2,4,6" },
                   {} },
        ReadCase { "ModelsPlacedByTranslationsAroundTheirCentres",
                   file(size(3, 3, 3) + voxels({ { 0, 0, 0, 1 } }) + size(2, 2, 2) + voxels({ { 1, 1, 1, 2 } })
                            + transform(0, 1, {}) + group(1, { 2, 4 }) + transform(2, 3, { { "_t", "10 20 30" } })
                            + shape(3, 0) + transform(4, 5, { { "_t", "-5 0 0" } }) + shape(5, 1) + palette(),
                        200),
                   { "9,29,-20:0,0,0", "-5,0,-1:1,2,3" },
                   {} },
        ReadCase { "NestedTranslationsAddUp",
                   file(size(1, 1, 1) + voxels({ { 0, 0, 0, 1 } }) + transform(0, 1, { { "_t", "1 2 3" } })
                            + group(1, { 2 }) + transform(2, 3, { { "_t", "10 0 -1" } }) + shape(3, 0) + palette(),
                        200),
                   { "11,2,-3:0,0,0" },
                   {} },
        // MagicaVoxel turns a model about the corner of its cell floor(size / 2): here x 1, and y 0 and z 0.
        ReadCase { "RotationsTurnModelsAboutTheirPivot",
                   file(size(3, 1, 1) + voxels({ { 0, 0, 0, 1 }, { 2, 0, 0, 2 } }) + transform(0, 1, { { "_r", "17" } })
                            + shape(1, 0) + palette(),
                        200),
                   { "-1,0,0:0,0,0", "-1,0,-2:1,2,3" },
                   {} },
        ReadCase { "ThreeInARowMirroredInX",
                   file(size(3, 1, 1) + voxels({ { 0, 0, 0, 1 }, { 1, 0, 0, 2 }, { 2, 0, 0, 3 } })
                            + transform(0, 1, { { "_r", "20" } }) + shape(1, 0) + palette(),
                        200),
                   { "0,0,-1:0,0,0", "-1,0,-1:1,2,3", "-2,0,-1:2,4,6" },
                   {} },
        ReadCase { "EvenSizesTurnAboutTheirCentre",
                   file(size(2, 2, 1) + voxels({ { 0, 0, 0, 1 }, { 1, 1, 0, 2 } })
                            + transform(0, 1, { { "_r", "17" }, { "_t", "5 5 0" } }) + shape(1, 0) + palette(),
                        200),
                   { "5,0,-5:0,0,0", "4,0,-6:1,2,3" },
                   {} },
        ReadCase {
            "InstancesOfOneShapeEachWithItsTransform",
            file(size(1, 1, 2) + voxels({ { 0, 0, 0, 1 }, { 0, 0, 1, 2 } }) + transform(0, 1, {})
                     + group(1, { 2, 4, 6 }) + transform(2, 3, {}) + shape(3, 0)
                     + transform(4, 3, { { "_t", "10 0 0" } }) + transform(6, 7, { { "_t", "0 0 20" } })
                     + group(7, { 4 }) + palette(),
                 200),
            { "0,-1,-1:0,0,0", "0,0,-1:1,2,3", "10,-1,-1:0,0,0", "10,0,-1:1,2,3", "10,19,-1:0,0,0", "10,20,-1:1,2,3" },
            { "1 models are placed more than once: each place is read as cubes of its own" } },
        ReadCase { "TwoShapesOfOneModel",
                   file(oneCubeModel() + transform(0, 1, {}) + group(1, { 2, 4 }) + transform(2, 3, {}) + shape(3, 0)
                            + transform(4, 5, { { "_t", "0 3 0" } }) + shape(5, 0) + palette(),
                        200),
                   { "0,0,-1:0,0,0", "0,0,-4:0,0,0" },
                   { "1 models are placed more than once: each place is read as cubes of its own" } },
        ReadCase { "AShapeHeldTwiceInOnePlaceFillsItsCellsOnce",
                   file(oneCubeModel() + transform(0, 1, {}) + group(1, { 2, 2 }) + shape(2, 0) + palette()),
                   { "0,0,-1:0,0,0" },
                   { "1 models are placed more than once: each place is read as cubes of its own",
                     "1 voxels fall into cells that earlier voxels fill and are left out" } },
        ReadCase { "ModelsWithoutSceneGraphAreFramesOfWhichTheFirstIsTheSceneAndTheOthersKept",
                   file(size(1, 1, 1) + voxels({ { 0, 0, 0, 1 } }) + size(2, 1, 1) + voxels({ { 1, 0, 0, 2 } })
                        + size(1, 1, 1) + voxels({ { 0, 0, 0, 3 } }) + palette()),
                   { "0,0,-1:0,0,0" },
                   {} },
        ReadCase { "LayersMaterialsHiddenObjectsAndFramesAreKept",
                   file(oneCubeModel() + transform(0, 1, { { "_t", "0 0 0" } }) + chunk("LAYR", int32(0))
                            + chunk("rOBJ", int32(0)) + chunk("MATL", int32(1)) + chunk("LAYR", int32(1))
                            + chunk("nTRN", int32(1) + attributes({ { "_hidden", "1" } }) + int32(2) + int32(-1)
                                                + int32(0) + int32(3) + attributes({})
                                                + attributes({ { "_t", "9 9 9" } }) + attributes({}))
                            + shape(2, 0) + palette(),
                        200),
                   { "0,0,-1:0,0,0" },
                   {} },
        ReadCase { "BytesAfterTheMainChunkAreKept",
                   file(oneCubeModel() + chunk("MATL", int32(1)) + palette()) + chunk("SIZE", ""),
                   { "0,0,-1:0,0,0" },
                   {} },
        ReadCase { "ASizeOver256IsReported",
                   file(size(300, 1, 1) + voxels({ { 4, 0, 0, 1 } }) + palette()),
                   { "4,0,-1:0,0,0" },
                   { "Model 0 is 300 by 1 by 1: a voxel holds cells up to 255, so cells beyond have wrapped" } },
        ReadCase { "WithoutAPaletteTheDefaultOne",
                   file(size(3, 1, 1) + voxels({ { 0, 0, 0, 1 }, { 1, 0, 0, 216 }, { 2, 0, 0, 255 } })),
                   { "0,0,-1:255,255,255", "1,0,-1:238,0,0", "2,0,-1:17,17,17" },
                   {} },
        ReadCase { "WhatCannotBeTakenIsLeftOutWithANote",
                   file(size(2, 1, 1) + voxels({ { 0, 0, 0, 0 }, { 1, 0, 0, 9 } }) + size(1, 1, 1)
                            + voxels({ { 0, 0, 0, 1 } }) + transform(0, 1, {}) + group(1, { 2, 4 })
                            + transform(2, 3, {}) + shape(3, 0) + transform(4, 5, {}) + shape(5, 0) + palette(),
                        200),
                   { "0,0,-1:8,16,24" },
                   { "Model 1 is in no shape of the scene graph and is left out",
                     "1 models are placed more than once: each place is read as cubes of its own",
                     "2 voxels with colour index 0 are left out",
                     "1 voxels fall into cells that earlier voxels fill and are left out" } }),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// One file that must be refused, with the reason the reader has to give.
struct RefusedCase {
    const char* name;
    // Cases about the magic, the version or MAIN spell out their first bytes by hand; the others
    // let file() wrap their chunks.
    std::string bytes;
    // Without the common opening, which the test puts in front. Offsets count from the start of
    // the file: magic and version take 8 bytes and the MAIN header 12, so the first child is at
    // 20; a SIZE chunk takes 24, so the next one is at 44.
    std::string message;
};

void PrintTo(const RefusedCase& testCase, std::ostream* stream) { *stream << testCase.name; }

// A class of its own because the parameter type belongs to the fixture. It also lets both lists
// use the prefix Files without their test names clashing.
class VoxReaderRefusalTest : public testing::TestWithParam<RefusedCase> { };

TEST_P(VoxReaderRefusalTest, RefusesWithAMessageThatSaysWhere)
{
    // messageOf gives "no exception" when nothing is thrown, so a file that is read after all
    // fails this comparison as well. The whole text is compared, so rewording a message in the
    // reader means changing it here.
    EXPECT_EQ(VoxmereTesting::messageOf([&] { VoxReader::read(GetParam().bytes); }),
              "Not a readable .vox file: " + GetParam().message);
}

// The two chunks take 24 and 20 bytes. That is why the chunk after them is at byte 64 in the
// messages, and why 44 bytes are left behind the MAIN header that claims 1000.
const std::string oneCube = size(1, 1, 1) + voxels({ { 0, 0, 0, 1 } });

// Limits in the messages come from what the chunk still holds: an XYZI with 4 bytes after its
// count has room for 1 voxel, and an nSHP that ends after its count has room for 0 attributes. A
// node may be reached along several paths, as shape 2 is in CycleBelowTheRoot; it is refused when
// it lies below itself, as node 3 does there. The translation 1000000000 passes its own range
// check and fails later, at the cell limit.
INSTANTIATE_TEST_SUITE_P(
    Files, VoxReaderRefusalTest,
    testing::Values(
        RefusedCase { "Empty", "", "it does not begin with \"VOX \"" },
        RefusedCase { "OtherMagic", "PNG " + int32(150), "it does not begin with \"VOX \"" },
        RefusedCase { "NoVersion", "VOX \x96", "the file ends early: 4 more bytes needed, 1 left" },
        RefusedCase { "OtherVersion", "VOX " + int32(151), "version 151 is not 150 or 200" },
        RefusedCase { "NoMain", "VOX " + int32(150), "the file ends early: 4 more bytes needed, 0 left" },
        RefusedCase { "FirstChunkNotMain", "VOX " + int32(150) + oneCube, "its first chunk is SIZE, not MAIN" },
        RefusedCase { "ChunkClaimsMoreThanThereIs", "VOX " + int32(150) + "MAIN" + int32(0) + int32(1000) + oneCube,
                      "the MAIN chunk at byte 8 claims 1000 bytes, but the file has 44 left" },
        RefusedCase {
            "NegativeSize", file("XYZI" + int32(-4) + int32(0)),
            "the content size -4 in the children of the MAIN chunk at byte 8 is not between 0 and 2147483647" },
        RefusedCase { "VoxelCountLies", file(size(1, 1, 1) + chunk("XYZI", int32(1000) + int32(0))),
                      "the number of voxels 1000 in the XYZI chunk at byte 44 is not between 0 and 1" },
        RefusedCase { "ModelTooLarge", file(size(1, 65537, 1) + voxels({})),
                      "the model size 65537 in the SIZE chunk at byte 20 is not between 1 and 65536" },
        RefusedCase { "EmptyModel", file(size(1, 0, 1) + voxels({})),
                      "the model size 0 in the SIZE chunk at byte 20 is not between 1 and 65536" },
        RefusedCase { "VoxelOutsideItsModel", file(size(1, 1, 1) + voxels({ { 0, 1, 0, 1 } })),
                      "a voxel of the XYZI chunk at byte 44 lies outside its model's size" },
        RefusedCase { "VoxelsWithoutSize", file(voxels({})), "the XYZI chunk at byte 20 has no SIZE chunk before it" },
        RefusedCase { "SizeWithoutVoxels", file(size(1, 1, 1)), "the last SIZE chunk has no XYZI chunk after it" },
        RefusedCase { "ShortPalette", file(oneCube + chunk("RGBA", std::string(1020, 'x'))),
                      "the RGBA chunk at byte 64 ends early: 1 more bytes needed, 0 left" },
        RefusedCase { "MissingNode", file(oneCube + transform(0, 7, {})), "the scene graph has no node 7" },
        RefusedCase { "Cycle", file(oneCube + transform(0, 1, {}) + group(1, { 0 })),
                      "the scene graph reaches node 0 twice" },
        RefusedCase { "CycleBelowTheRoot",
                      file(oneCube + transform(0, 1, {}) + group(1, { 2, 3 }) + shape(2, 0) + transform(3, 4, {})
                           + group(4, { 2, 3 })),
                      "the scene graph reaches node 3 twice" },
        RefusedCase { "PathsWithoutEnd", file(oneCube + transform(0, 1, {}) + pathsDoublingDown(1, 24)),
                      "the scene graph has more than 1048576 paths" },
        RefusedCase { "CompressedChunk", file(chunk("TDCZ", int32(7))),
                      "the TDCZ chunk at byte 20 is compressed: compressed chunks are not supported" },
        RefusedCase { "TwoNodesOfOneId", file(oneCube + transform(0, 1, {}) + shape(0, 0)),
                      "the nSHP chunk at byte 104 has the node id 0 of an earlier node" },
        RefusedCase { "ShapeOfAMissingModel", file(oneCube + transform(0, 1, {}) + shape(1, 3)),
                      "node 1 shows model 3, but the file has 1" },
        RefusedCase { "BadTranslation", file(oneCube + transform(0, 1, { { "_t", "1 2" } }) + shape(1, 0)),
                      "the translation \"1 2\" of the nTRN chunk at byte 64 is not three whole numbers from "
                      "-1073741824 to 1073741824" },
        RefusedCase { "CubeBeyondTheCellLimit",
                      file(oneCube + transform(0, 1, { { "_t", "1000000000 0 0" } }) + shape(1, 0)),
                      "a cube lies beyond cell 16777216 on an axis" },
        RefusedCase { "BadRotation", file(oneCube + transform(0, 1, { { "_r", "5" } }) + shape(1, 0)),
                      "the rotation \"5\" of the nTRN chunk at byte 64 is not a rotation" },
        RefusedCase { "AttributeCountLies", file(oneCube + chunk("nSHP", int32(0) + int32(100000))),
                      "the number of attributes 100000 in the nSHP chunk at byte 64 is not between 0 and 0" }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Every prefix of a good file, and every byte of it changed, is either read or refused: nothing else.
TEST(VoxReader, CutOrChangedFilesAreReadOrRefusedCleanly)
{
    // 43 cubes from x 0 to 294, wider than the 256 cells of one model, so the file has several
    // models and a scene graph to damage. Their colours are all different.
    VoxmereScene::Scene scene;
    for (int x = 0; x < 300; x += 7) {
        scene.place({ { x, x % 3, -x % 5 }, { static_cast<std::uint8_t>(x), 1, 2 } });
    }
    // Taking the writer's own output means that new kinds of chunk it learns to write are covered
    // here without a change.
    const std::string bytes = VoxmereFormats::VoxWriter::write(scene).bytes;
    // What was read does not matter, just how the call ended. Another exception, such as a failed
    // allocation after a false size, has a text without the reader's opening and so fails the
    // test.
    const auto readsOrRefuses = [](const std::string& bytes) {
        const std::string message = VoxmereTesting::messageOf([&] { VoxReader::read(bytes); });
        return message == "no exception" || message.starts_with("Not a readable .vox file: ");
    };
    // Starts with the empty file and stops one byte short of the whole one.
    for (std::size_t length = 0; length < bytes.size(); length++) {
        // ASSERT stops at the first bad length and prints it, where EXPECT could repeat the
        // failure for thousands of lengths.
        ASSERT_TRUE(readsOrRefuses(bytes.substr(0, length))) << length;
    }
    for (std::size_t at = 0; at < bytes.size(); at++) {
        // A fresh copy each time, so that a single byte differs from the good file.
        std::string changed = bytes;
        // Flipping the top bit is certain to change the byte. In the last byte of a little-endian
        // number it turns the sign, in a lower one it shifts the value by 128 or more: version 200
        // becomes 72. A changed palette byte may still read well, as another colour.
        changed[at] = static_cast<char>(changed[at] ^ 0x80);
        ASSERT_TRUE(readsOrRefuses(changed)) << at;
    }
}

} // namespace
