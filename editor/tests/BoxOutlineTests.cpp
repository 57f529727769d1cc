/*
 * Checks when the outline of a box is added, moved, replaced and taken out, by the renderer's
 * calls and the list of game objects. The outline's position is the box's lowest corner, and its
 * shape depends on the size alone, so a box that moves can keep its object.
 */
#include "EditorHarness.h"
#include "ObjectPosition.h"

#include <Voxmere/BoxOutline.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;
using VoxmereEditing::Box;

struct OutlineScene {
    std::array<float, 3> position() { return VoxmereTesting::positionOf(outline.outline); }

    VoxmereTesting::EditorHarness harness;
    Voxmere::BoxOutline outline { toNotNull(harness.context) };
};

TEST(BoxOutline, JoinsTheSceneAtTheBoxsLowestCornerAndLeavesItWithTheBox)
{
    OutlineScene scene;
    scene.outline.show(std::nullopt);
    EXPECT_TRUE(scene.harness.renderer->calls.empty());

    // The corners come in no order; the lowest value on each axis, 2, 0 and 3, gives the position.
    scene.outline.show(Box({ 5, 0, 3 }, { 2, 1, 4 }));
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added box outline"));
    EXPECT_EQ(scene.position(), (std::array<float, 3> { 2, 0, 3 }));

    scene.outline.show(std::nullopt);
    // Hiding again must stay silent: the calls below hold one removal.
    scene.outline.show(std::nullopt);
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added box outline", "removed box outline"));
    EXPECT_FALSE(scene.outline.inScene);
}

// Moving the box along keeps its outline; a box of another size needs another.
TEST(BoxOutline, IsMadeAgainOnlyWhenTheBoxChangesSize)
{
    OutlineScene scene;
    scene.outline.show(Box({ 0, 0, 0 }, { 15, 0, 15 }));
    // The copy keeps the first outline alive, so that a later one cannot be given its address and
    // pass for it.
    const auto first = scene.outline.outline;
    // The same box in the same place makes no call. The one update below comes from the shift by a
    // cell in x.
    scene.outline.show(Box({ 0, 0, 0 }, { 15, 0, 15 }));
    scene.outline.show(Box({ 1, 0, 0 }, { 16, 0, 15 }));
    EXPECT_EQ(scene.outline.outline, first);
    EXPECT_EQ(scene.position(), (std::array<float, 3> { 1, 0, 0 }));

    // The height goes from one cell to two, so the old shape no longer fits.
    scene.outline.show(Box({ 1, 0, 0 }, { 16, 1, 15 }));
    EXPECT_NE(scene.outline.outline, first);
    EXPECT_THAT(scene.harness.renderer->calls,
                ElementsAre("added box outline", "update box outline", "removed box outline", "added box outline"));
    // Both outlines go by the same name in the calls, so the object list is what shows that the
    // new one is in the scene and the old one is not.
    const auto& objects = scene.harness.gameData->getGameObjects()->orderedObjects();
    EXPECT_EQ(std::count(objects.begin(), objects.end(), scene.outline.outline), 1);
    EXPECT_EQ(std::count(objects.begin(), objects.end(), first), 0);
}

} // namespace
