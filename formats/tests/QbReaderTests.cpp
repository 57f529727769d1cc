#include "SceneCubes.h"
#include "VoxBytes.h"

#include <VoxmereFormats/QbReader.h>
#include <VoxmereFormats/QbWriter.h>

#include <VoxmereTesting/ErrorMessage.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using VoxBytes::int32;
using VoxmereFormats::QbReader;

constexpr std::int64_t run = 2;
constexpr std::int64_t sliceEnd = 6;

// The header: version 1.1.0.0, colour format, z-axis orientation, compression, visibility mask, matrix count.
std::string header(int blueFirst, int rightHanded, int compressed, std::int64_t matrices, int mask = 0)
{
    return std::string("\x01\x01\x00\x00", 4) + int32(blueFirst) + int32(rightHanded) + int32(compressed) + int32(mask)
           + int32(matrices);
}

std::string matrix(const std::string& name, std::array<std::int64_t, 3> size, std::array<std::int64_t, 3> position)
{
    return static_cast<char>(name.size()) + name + int32(size[0]) + int32(size[1]) + int32(size[2]) + int32(position[0])
           + int32(position[1]) + int32(position[2]);
}

std::string voxel(int first, int second, int third, int alpha = 255)
{
    return { static_cast<char>(first), static_cast<char>(second), static_cast<char>(third), static_cast<char>(alpha) };
}

const std::string empty = voxel(0, 0, 0, 0);

// Voxels x first, then y, then z: a 2 by 1 by 2 matrix at (10, 20, 30) with its corners (0, 0, 0) and
// (1, 0, 1) filled.
std::string twoCorners() { return voxel(1, 2, 3) + empty + empty + voxel(4, 5, 6); }

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> cubes;
    std::vector<std::string> models;
    std::vector<std::string> notes;
};

void PrintTo(const ReadCase& testCase, std::ostream* stream) { *stream << testCase.name; }

// "name@x,y,z" of every model, in order.
std::vector<std::string> modelsOf(const VoxmereScene::Scene& scene)
{
    std::vector<std::string> models;
    for (const auto& model : scene.models()) {
        models.push_back(model.name + "@" + std::to_string(model.translation.x) + ","
                         + std::to_string(model.translation.y) + "," + std::to_string(model.translation.z));
    }
    return models;
}

class QbReaderTest : public testing::TestWithParam<ReadCase> { };

TEST_P(QbReaderTest, PlacesEveryMatrixAsAModel)
{
    const auto reading = QbReader::read(GetParam().bytes);

    EXPECT_THAT(cubesOf(reading.scene), UnorderedElementsAreArray(GetParam().cubes));
    EXPECT_EQ(modelsOf(reading.scene), GetParam().models);
    EXPECT_EQ(reading.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QbReaderTest,
    testing::Values(ReadCase { "RedFirstLeftHanded",
                               header(0, 0, 0, 1) + matrix("", { 2, 1, 2 }, { 10, 20, 30 }) + twoCorners(),
                               { "10,20,30:1,2,3", "11,20,31:4,5,6" },
                               { "@10,20,30" },
                               {} },
                    ReadCase { "BlueFirst",
                               header(1, 0, 0, 1) + matrix("", { 2, 1, 2 }, { 10, 20, 30 }) + twoCorners(),
                               { "10,20,30:3,2,1", "11,20,31:6,5,4" },
                               { "@10,20,30" },
                               {} },
                    // z mirrored: voxel z at position z is our -z - 1.
                    ReadCase { "RightHandedMirrorsZ",
                               header(0, 1, 0, 1) + matrix("", { 2, 1, 2 }, { 10, 20, 30 }) + twoCorners(),
                               { "10,20,-31:1,2,3", "11,20,-32:4,5,6" },
                               { "@10,20,-31" },
                               {} },
                    // The alpha of a visibility mask tells which sides show: any but 0 is a cube.
                    ReadCase { "VisibilityMask",
                               header(0, 0, 0, 1, 1) + matrix("", { 2, 1, 1 }, { 0, 0, 0 }) + voxel(9, 9, 9, 0x3f)
                                   + empty,
                               { "0,0,0:9,9,9" },
                               { "@0,0,0" },
                               {} },
                    // Slice 0: a run of 3 of a colour from index 0, one empty, one of another colour; slice 1: a run of
                    // 4 empty, then one voxel at index 4 of the 3 by 2 slice.
                    ReadCase { "Compressed",
                               header(0, 0, 1, 1) + matrix("", { 3, 2, 2 }, { 0, 0, 0 }) + int32(run) + int32(3)
                                   + voxel(7, 7, 7) + empty + voxel(8, 8, 8) + int32(sliceEnd) + int32(run) + int32(4)
                                   + empty + voxel(1, 1, 1) + int32(sliceEnd),
                               { "0,0,0:7,7,7", "1,0,0:7,7,7", "2,0,0:7,7,7", "1,1,0:8,8,8", "1,1,1:1,1,1" },
                               { "@0,0,0" },
                               {} },
                    ReadCase { "MatricesAreModelsWithNamesAndPlaces",
                               header(0, 0, 0, 3) + matrix("body", { 1, 1, 1 }, { 0, 0, 0 }) + voxel(1, 1, 1)
                                   + matrix("head", { 1, 1, 1 }, { 0, 5, -2 }) + voxel(2, 2, 2)
                                   + matrix("hat", { 1, 2, 1 }, { 0, 5, -2 }) + voxel(3, 3, 3) + voxel(4, 4, 4),
                               { "0,0,0:1,1,1", "0,5,-2:2,2,2", "0,6,-2:4,4,4" },
                               { "body@0,0,0", "head@0,5,-2", "hat@0,5,-2" },
                               { "1 voxels fall into cells that earlier voxels fill and are left out" } },
                    // goxel writes such files: its count takes in a layer it leaves out.
                    ReadCase { "FewerMatricesThanCounted",
                               header(0, 0, 0, 3) + matrix("", { 1, 1, 1 }, { 0, 0, 0 }) + voxel(1, 1, 1),
                               { "0,0,0:1,1,1" },
                               { "@0,0,0" },
                               { "The header counts 3 matrices and the file holds 1" } },
                    // Sides of no voxels and sides as long as any scene's, which a walk over them would never finish.
                    ReadCase { "EmptyMatrixWithLongSides",
                               header(0, 0, 0, 2) + matrix("", { 0, 16777216, 16777216 }, { 0, 0, 0 })
                                   + matrix("", { 1, 1, 1 }, { 0, 0, 0 }) + voxel(1, 1, 1),
                               { "0,0,0:1,1,1" },
                               { "@0,0,0", "@0,0,0" },
                               {} },
                    ReadCase { "BytesAfterTheLastMatrix",
                               header(0, 0, 0, 1) + matrix("", { 1, 1, 1 }, { 0, 0, 0 }) + voxel(1, 1, 1) + "xyz",
                               { "0,0,0:1,1,1" },
                               { "@0,0,0" },
                               { "3 bytes after the last matrix are left out" } }));

struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string message;
};

void PrintTo(const RefusalCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class QbReaderRefusalTest : public testing::TestWithParam<RefusalCase> { };

TEST_P(QbReaderRefusalTest, SaysWhereBeforeMakingAnything)
{
    EXPECT_EQ(VoxmereTesting::messageOf([&] { QbReader::read(GetParam().bytes); }),
              "Not a readable .qb file: " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QbReaderRefusalTest,
    testing::Values(
        RefusalCase { "FlagNeitherZeroNorOne", std::string("\x01\x01\x00\x00", 4) + int32(0) + int32(2),
                      "the z-axis orientation 2 at byte 8 is neither 0 nor 1" },
        RefusalCase { "MoreMatricesThanAScene", header(0, 0, 0, 65537),
                      "the matrix count 65537 in the file is not between 0 and 65536" },
        // 4 GiB of voxels announced in a few bytes.
        RefusalCase { "MatrixLargerThanTheFile",
                      header(0, 0, 0, 1) + matrix("m", { 1024, 1024, 1024 }, { 0, 0, 0 }) + empty,
                      "matrix 0 (\"m\", at byte 24) is 1024 by 1024 by 1024 voxels, more than the 1 the file "
                      "holds after it" },
        RefusalCase { "SizeBeyondAnyScene", header(0, 0, 0, 1) + matrix("", { 1, -1, 1 }, { 0, 0, 0 }),
                      "the size in matrix 0 (\"\", at byte 24) -1 in the file is not between 0 and 33554433" },
        RefusalCase { "PositionBeyondTheCells",
                      header(0, 0, 0, 1) + matrix("", { 1, 1, 1 }, { 0, 16777216, 0 }) + voxel(1, 1, 1),
                      "matrix 0 (\"\", at byte 24) reaches beyond cell 16777216 on an axis" },
        RefusalCase { "RunPastTheSlice",
                      header(0, 0, 1, 1) + matrix("", { 2, 2, 1 }, { 0, 0, 0 }) + int32(run) + int32(5) + voxel(1, 1, 1)
                          + int32(sliceEnd),
                      "matrix 0 (\"\", at byte 24): a run at byte 57 goes past the end of slice 0" },
        // A billion cubes in twelve bytes.
        RefusalCase { "RunsOfMoreCubesThanAScene",
                      header(0, 0, 1, 1) + matrix("", { 65536, 65536, 1 }, { 0, 0, 0 }) + int32(run) + int32(1 << 30)
                          + voxel(1, 1, 1) + int32(sliceEnd),
                      "matrix 0 (\"\", at byte 24) brings the cubes past 16777216" },
        RefusalCase { "EndsInASlice", header(0, 0, 1, 1) + matrix("", { 2, 1, 1 }, { 0, 0, 0 }) + voxel(1, 1, 1),
                      "the file ends early: 4 more bytes needed, 0 left" }));

} // namespace
