#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>

#include <gtest/gtest.h>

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
    scene.place({ { -16777216, 2147483647, -2147483647 - 1 }, { 0, 7, 128 } });
    EXPECT_EQ(JsonSceneWriter::write(scene),
              R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[-16777216,2147483647,-2147483648,0,7,128]]})");
}

TEST(JsonSceneWriter, WhatItWritesReadsBackUnchanged)
{
    VoxmereScene::Scene scene;
    for (int index = 0; index < 300; index++) {
        scene.place({ { index % 7 - 3, index / 7 % 5, -index }, { static_cast<std::uint8_t>(index), 3, 250 } });
    }

    const auto reading = JsonSceneReader().read(JsonSceneWriter::write(scene));

    EXPECT_TRUE(reading.unchanged());
    EXPECT_EQ(reading.scene.cubes(), scene.cubes());
}

} // namespace
