#include <VoxmereFormats/VoxPalette.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using VoxmereFormats::VoxPalette;
using VoxmereScene::Color;
using VoxmereScene::Scene;

// count distinct colours in a row, none white or near it: red steps with a green of 0 or 100.
Scene sceneOfColours(int count)
{
    Scene scene;
    for (int index = 0; index < count; index++) {
        scene.place({ { index, 0, 0 },
                      { static_cast<std::uint8_t>(index % 128), static_cast<std::uint8_t>(index / 128 * 100), 9 } });
    }
    return scene;
}

std::optional<Color> savedIn(const Scene& scene, const VoxmereScene::Cube& cube)
{
    const auto reading = VoxmereFormats::VoxReader::read(VoxmereFormats::VoxWriter::write(scene).bytes);
    const VoxmereScene::Cube* saved = reading.scene.cubeAt(cube.cell);
    return saved ? std::optional(saved->color) : std::nullopt;
}

// What the palette says a new cube will be saved in is what a .vox file of the scene with it holds.
TEST(VoxPalette, SaysTheColourANewCubeIsSavedIn)
{
    const Color white { 255, 255, 255 };
    const struct {
        const char* name;
        int colours;
        Color color;
        bool full;
        bool ownColourSaved;
    } cases[] = {
        { "RoomForANewColour", 254, white, false, true },
        { "FullPaletteTakesTheNearest", 255, white, true, false },
        { "FullPaletteKeepsAColourItHolds", 255, { 3, 0, 9 }, true, true },
        { "EmptyScene", 0, white, false, true },
    };
    for (const auto& test : cases) {
        Scene scene = sceneOfColours(test.colours);
        const auto cubes = scene.cubes();
        const VoxPalette palette(cubes);
        EXPECT_EQ(palette.full(), test.full) << test.name;

        const VoxmereScene::Cube added { { 0, 5, 0 }, test.color };
        const Color predicted = palette.savedColor(test.color);
        scene.place(added);
        EXPECT_EQ(std::optional(predicted), savedIn(scene, added)) << test.name;
        EXPECT_EQ(predicted == test.color, test.ownColourSaved) << test.name;
    }
}

TEST(VoxPalette, TheMostUsedColoursStayAndTheRestTakeTheNearest)
{
    std::vector<VoxmereScene::Cube> cubes;
    for (const auto& cube : sceneOfColours(256).cubes()) {
        cubes.push_back(cube);
    }
    // The last colour used twice comes first; of those used once, the last seen is left out.
    cubes.push_back({ { 0, 1, 0 }, { 127, 100, 9 } });

    const VoxPalette palette(cubes);

    EXPECT_EQ(palette.distinctColors(), 256u);
    EXPECT_EQ(palette.changedCubes(), 1u);
    EXPECT_EQ(palette.colors().front(), (Color { 127, 100, 9 }));
    EXPECT_EQ(palette.indexOf({ 127, 100, 9 }), 1);
    EXPECT_EQ(palette.savedColor({ 127, 100, 9 }), (Color { 127, 100, 9 }));
    EXPECT_EQ(palette.savedColor({ 126, 100, 9 }), (Color { 127, 100, 9 }));
    EXPECT_EQ(palette.savedColor({ 0, 0, 9 }), (Color { 0, 0, 9 }));
    EXPECT_EQ(palette.indexOf({ 126, 100, 9 }), 1);
}

} // namespace
