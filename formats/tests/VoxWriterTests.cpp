/*
 * Checks VoxWriter mostly by reading its bytes back with VoxReader and comparing the scenes, so a
 * failure here can come from either of them. Where a round trip would hide a mistake that both
 * share, the tests look into the bytes themselves: the number of models, the order of the axes and
 * the version. The notes of a writing decide how much may differ, since a scene with too many
 * colours comes back with some of them changed.
 */
#include "SmallScenes.h"
#include "VoxBytes.h"

#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::UnorderedElementsAreArray;
using VoxmereFormats::VoxReader;
using VoxmereFormats::VoxWriter;
using VoxmereScene::Scene;

// Counts the letters of id wherever they stand, without walking the chunks, so it suits files
// whose contents do not happen to spell the id.
std::size_t chunksOf(const std::string& bytes, const std::string& id)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find(id); at != std::string::npos; at = bytes.find(id, at + 1)) {
        count++;
    }
    return count;
}

class VoxWriterTest : public testing::TestWithParam<SmallScenes::SmallScene> { };

TEST_P(VoxWriterTest, WhatItWritesReadsBackToTheSameCellsAndColours)
{
    const VoxmereScene::Scene scene = GetParam().make();
    const auto writing = VoxWriter::write(scene);

    const auto reading = VoxReader::read(writing.bytes);

    // Holds for scenes with too many colours too: that loss is told by the writer's notes, not by
    // the reader's.
    EXPECT_TRUE(reading.unchanged());
    if (writing.notes.empty()) {
        EXPECT_THAT(reading.scene.cubes(), UnorderedElementsAreArray(scene.cubes()));
    } else {
        // Colours may have changed, but no cube may be lost.
        EXPECT_EQ(reading.scene.size(), scene.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, VoxWriterTest, testing::ValuesIn(SmallScenes::smallScenes()),
                         [](const testing::TestParamInfo<SmallScenes::SmallScene>& info) { return info.param.name; });

TEST(VoxWriter, MoreColoursThanThePaletteTakeTheNearestAndSaySo)
{
    VoxmereScene::Scene scene;
    for (int index = 0; index < 300; index++) {
        // Red steps 0 to 255 with green 0, then 0 to 43 with green 100.
        scene.place({ { index, 0, 0 },
                      { static_cast<std::uint8_t>(index % 256), static_cast<std::uint8_t>(index / 256 * 100), 9 } });
    }
    // One colour used more often stays, whatever its place.
    scene.place({ { 0, 1, 0 }, { 43, 100, 9 } });

    const auto writing = VoxWriter::write(scene);
    const auto reading = VoxReader::read(writing.bytes);

    // The note counts cubes, not colours. Of 300 colours 255 stay, and each of the 45 dropped ones
    // has a single cube.
    EXPECT_EQ(writing.notes,
              std::vector<std::string>({ "The scene has 300 colours and a .vox palette holds 255: 45 cubes "
                                         "changed to the nearest palette colour" }));
    for (const auto& cube : scene.cubes()) {
        const auto* read = reading.scene.cubeAt(cube.cell);
        // Stops before the pointer is used below.
        ASSERT_NE(read, nullptr);
        // The palette takes the colour used twice and then the first 254 seen, x 0 to 253. The
        // second half of the condition is for x 299, which has that twice-used colour.
        const bool kept = cube.cell.x < 254 || cube.color == VoxmereScene::Color { 43, 100, 9 };
        // The colours dropped are the last ones seen among those used once: red 254 and 255, nearest to red
        // 253, and green 100, nearest to the colour used twice.
        const VoxmereScene::Color expected = kept                ? cube.color
                                             : cube.cell.x < 256 ? VoxmereScene::Color { 253, 0, 9 }
                                                                 : VoxmereScene::Color { 43, 100, 9 };
        EXPECT_EQ(read->color, expected) << cube.cell.x;
    }
}

TEST(VoxWriter, SplitsWideScenesIntoModelsOf256CellsASide)
{
    VoxmereScene::Scene scene;
    for (int x = 0; x < 513; x++) {
        scene.place({ { x, 0, 0 }, { 1, 2, 3 } });
    }
    // The outermost cells the reader accepts, in opposite corners.
    scene.place({ { -16777216, 16777216, -16777216 }, { 4, 5, 6 } });
    scene.place({ { 16777216, -16777216, 16777216 }, { 4, 5, 6 } });

    const auto bytes = VoxWriter::write(scene).bytes;

    // The row of 513 needs 256 + 256 + 1 cells, so three models, and the two far cubes take one
    // each. The empty space between them gets none.
    EXPECT_EQ(chunksOf(bytes, "SIZE"), 5u);
    EXPECT_EQ(chunksOf(bytes, "nSHP"), 5u);
    EXPECT_THAT(VoxReader::read(bytes).scene.cubes(), UnorderedElementsAreArray(scene.cubes()));
}

// Up is y here and z there: a tower of two cubes is a model 1 wide, 1 deep and 2 high.
TEST(VoxWriter, KeepsUpUp)
{
    VoxmereScene::Scene scene;
    scene.place({ { 0, 0, 0 }, { 1, 2, 3 } });
    scene.place({ { 0, 1, 0 }, { 1, 2, 3 } });

    const auto bytes = VoxWriter::write(scene).bytes;

    // A SIZE chunk has 12 bytes of content and no children, then x, y and z. With the axes left
    // unturned the sizes would be 1, 2, 1.
    EXPECT_NE(bytes.find("SIZE" + VoxBytes::int32(12) + VoxBytes::int32(0) + VoxBytes::int32(1) + VoxBytes::int32(1)
                         + VoxBytes::int32(2)),
              std::string::npos);
}

TEST(VoxWriter, AnEmptySceneIsAnEmptyModel)
{
    const auto bytes = VoxWriter::write(VoxmereScene::Scene()).bytes;

    EXPECT_EQ(bytes.substr(0, 8), "VOX " + VoxBytes::int32(200));
    // The reader refuses a side of 0 cells, so this also shows that an empty scene is not written
    // with one.
    EXPECT_TRUE(VoxReader::read(bytes).scene.empty());
}

} // namespace
