#include "SceneCubes.h"

#include <VoxmereFormats/QbReader.h>
#include <VoxmereFormats/QbWriter.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using VoxmereFormats::QbReader;
using VoxmereFormats::QbWriter;
using VoxmereScene::Model;
using VoxmereScene::Scene;

void placeIn(Scene& scene, VoxmereScene::ModelId model, VoxmereScene::Cell cell, VoxmereScene::Color color)
{
    ASSERT_TRUE(scene.take({ cell, std::nullopt, color, model }));
}

TEST(QbWriter, EveryModelReadsBackAsAMatrixWithItsNameAndCells)
{
    Scene scene;
    placeIn(scene, Model::first, { 0, 0, 0 }, { 1, 2, 3 });
    placeIn(scene, Model::first, { 2, 1, -1 }, { 4, 5, 6 });
    const auto head = scene.addModel({ .name = "head", .translation = {} });
    placeIn(scene, head, { -5, 7, 3 }, { 7, 8, 9 });
    placeIn(scene, head, { -4, 7, 3 }, { 7, 8, 9 });
    scene.addModel({ .name = "empty", .translation = { 3, 4, 5 } });

    const auto reading = QbReader::read(QbWriter::write(scene).bytes);

    EXPECT_THAT(cubesOf(reading.scene), testing::UnorderedElementsAreArray(cubesOf(scene)));
    ASSERT_EQ(reading.scene.models().size(), 3u);
    EXPECT_EQ(reading.scene.model(reading.scene.models()[1].id)->name, "head");
    // A matrix stands at its lowest cube.
    EXPECT_EQ(reading.scene.models()[1].translation, (VoxmereScene::Cell { -5, 7, 3 }));
    EXPECT_EQ(reading.scene.models()[2].translation, (VoxmereScene::Cell { 3, 4, 5 }));
    EXPECT_EQ(reading.scene.modelOf({ -4, 7, 3 }), reading.scene.models()[1].id);
    EXPECT_TRUE(reading.notes.empty());
}

// Runs of empty voxels keep a matrix of a few cubes far apart in a few bytes a slice.
TEST(QbWriter, CubesFarApartTakeFewBytes)
{
    Scene scene;
    placeIn(scene, Model::first, { -1000000, 0, 0 }, { 1, 1, 1 });
    placeIn(scene, Model::first, { 1000000, 5000, 1 }, { 2, 2, 2 });

    const std::string bytes = QbWriter::write(scene).bytes;

    EXPECT_LT(bytes.size(), 200u);
    EXPECT_THAT(cubesOf(QbReader::read(bytes).scene), testing::UnorderedElementsAreArray(cubesOf(scene)));
}

TEST(QbWriter, SaysWhatAMatrixCannotHold)
{
    Scene scene;
    placeIn(scene, Model::first, { 0, 0, 0 }, { 1, 1, 1 });
    scene.addModel({ .name = std::string(300, 'n'), .translation = {} });
    scene.addModel({ .name = "hidden", .shown = false, .translation = {} });

    const auto writing = QbWriter::write(scene);

    EXPECT_EQ(QbReader::read(writing.bytes).scene.models()[1].name, std::string(255, 'n'));
    EXPECT_EQ(writing.notes,
              (std::vector<std::string> { "1 model names are cut to the 255 bytes a matrix's name holds",
                                          "1 hidden models are written shown: a matrix has no hidden flag" }));
}

} // namespace
