#include <Voxmere/ScenePalette.h>

#include <VoxmereEditing/SceneEditor.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using VoxmereScene::Color;

const Color red { 255, 0, 0 };
const Color blue { 0, 0, 255 };

// The colours in use follow every step, its undo and a scene opened whole.
TEST(ScenePalette, FollowsTheColoursInUse)
{
    auto palette = std::make_shared<Voxmere::ScenePalette>();
    VoxmereEditing::SceneEditor editor;
    editor.followers = { palette };
    editor.apply({ { { 0, 0, 0 }, std::nullopt, red }, { { 1, 0, 0 }, std::nullopt, red } });
    editor.apply({ { { 2, 0, 0 }, std::nullopt, blue } });
    EXPECT_EQ(palette->colors(), (std::vector { blue, red }));
    // One red cube painted blue leaves the other red.
    editor.apply({ { { 0, 0, 0 }, red, blue } });
    EXPECT_EQ(palette->colors(), (std::vector { blue, red }));
    editor.apply({ { { 1, 0, 0 }, red, std::nullopt } });
    EXPECT_EQ(palette->colors(), std::vector { blue });
    editor.undo();
    EXPECT_EQ(palette->colors(), (std::vector { blue, red }));

    VoxmereScene::Scene opened;
    opened.place({ { 5, 5, 5 }, red });
    editor.open(std::move(opened));
    EXPECT_EQ(palette->colors(), std::vector { red });
}

} // namespace
