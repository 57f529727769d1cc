/*
 * Shows a mirror line for different planes and camera positions, then checks where the line lies
 * and which calls reached the recording renderer. The line has one object along x and one along z,
 * and shown points at the one in use or is null when there is no mirror. The renderer's list of
 * calls shows both the switch between the two objects and the absence of needless updates.
 */
#include "EditorHarness.h"
#include "ObjectPosition.h"

#include <Voxmere/MirrorLine.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;
using VoxmereEditing::Mirror;
using VoxmereEditing::MirrorAxis;

// The harness is declared before the line because the line is built on its context. position()
// needs a shown object, so call it only after show() was given a mirror.
struct LineScene {
    std::array<float, 3> position() { return VoxmereTesting::positionOf(line.shown); }

    VoxmereTesting::EditorHarness harness;
    Voxmere::MirrorLine line { toNotNull(harness.context) };
    DrovikVector camera;
};

TEST(MirrorLine, LiesOnTheGroundThroughTheMiddleOfThePlanesCellsBeforeTheScene)
{
    LineScene scene;
    scene.camera.x = 7.5f;
    scene.camera.z = -2.5f;
    scene.line.show(Mirror(MirrorAxis::x, { 4, 0, 0 }), scene.camera, -1);
    ASSERT_NE(scene.line.shown, nullptr);
    EXPECT_TRUE(DrovikUtils::isSkyboxObject(scene.line.shown));
    // Cell 4 spans 4 to 5, so its middle is 4.5. Along the line the camera's coordinate is rounded
    // down, also below zero: -2.5 becomes -3.
    EXPECT_EQ(scene.position(), (std::array<float, 3> { 4.5f, -1, -3 }));

    scene.line.show(Mirror(MirrorAxis::z, { 4, 0, -2 }), scene.camera, -3);
    EXPECT_EQ(scene.line.shown, scene.line.alongX);
    EXPECT_EQ(scene.position(), (std::array<float, 3> { 7, -3, -1.5f }));

    scene.line.show(std::nullopt, scene.camera, -3);
    EXPECT_EQ(scene.line.shown, nullptr);
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added mirror line along z", "removed mirror line along z",
                                                           "added mirror line along x", "removed mirror line along x"));
}

TEST(MirrorLine, FollowsTheCameraAlongThePlaneAndIsAnnouncedOnlyWhenItMoves)
{
    LineScene scene;
    const Mirror mirror(MirrorAxis::x, { 0, 0, 0 });
    scene.line.show(mirror, scene.camera, -1);
    // The same mirror and camera again: nothing moves, so the list of calls below has no entry for
    // it.
    scene.line.show(mirror, scene.camera, -1);
    scene.camera.z = 10.2f;
    scene.camera.x = 30;
    scene.line.show(mirror, scene.camera, -1);
    // Only z follows the camera, from 10.2 down to 10. The camera's x of 30 has no effect, because
    // the plane fixes the line's x at 0.5.
    EXPECT_EQ(scene.position(), (std::array<float, 3> { 0.5f, -1, 10 }));
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added mirror line along z", "update mirror line along z"));
}

} // namespace
