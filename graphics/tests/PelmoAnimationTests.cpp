/*
 * Checks the timing of animations, the interpolation of their keyframes and the way a channel
 * moves the matrices of a mesh. Time comes from the system clock, so the tests set start and end
 * points in the past or far in the future and accept a range of results instead of one value. An
 * animation turns the clock into ticks, a node channel turns ticks into a position, and the
 * skeletal step writes that position into the mesh's matrices. The last tests run this path on a
 * model read from a fixture.
 */
#include "ModelTestSupport.h"

#include <Pelmo/PelmoObject.h>
#include <Pelmo/PelmoSkeletalAnimation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace std::chrono_literals;

// Backdates the start instead of sleeping. With 1001 ms elapsed and a length of 1000 ms, the end
// lies 1 ms in the past and the animation is over.
std::shared_ptr<PelmoAnimation> animationStartedAgo(std::chrono::milliseconds elapsed, std::chrono::milliseconds length)
{
    auto animation = std::make_shared<PelmoAnimation>();
    auto start = std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()) - elapsed;
    animation->startTimePoint = std::make_shared<PelmoAnimation::TimePoint>(start);
    animation->endTimePoint = std::make_shared<PelmoAnimation::TimePoint>(start + length);
    return animation;
}

// The animation reads the clock itself, so a check cannot know its ticks exactly: they lie between the age the
// animation was given and its age read after the call, however long a busy machine held the test up.
std::uint32_t ticksAtMost(const std::shared_ptr<PelmoAnimation>& animation)
{
    // An upper bound only if called after the value under test was computed. Whole milliseconds
    // are cut off, not rounded.
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()
                                                                               - *animation->startTimePoint)
                             .count());
}

// Interpolated positions are floats; bounds reached at whole ticks may be missed by a rounding step.
constexpr float rounding = 1e-3f;

// Keys are stored in the order given and not sorted, with y and z at 0. Name and node stay null,
// so a test that needs them sets them itself.
std::shared_ptr<PelmoNodeAnimation> channelWithKeys(std::vector<std::pair<float, float>> timesAndX)
{
    auto channel = std::make_shared<PelmoNodeAnimation>();
    for (auto [time, x] : timesAndX) {
        auto key = std::make_shared<PelmoVectorKeyframe>();
        key->time = time;
        key->vector = std::make_shared<PelmoVector>(x, 0, 0);
        channel->positionKeyframes.push_back(key);
    }
    return channel;
}

TEST(PelmoAnimationTest, RunsForTheDurationInWholeMilliseconds)
{
    PelmoAnimation animation;
    // The fraction is dropped, not rounded: 1000.9 gives an end 1000 ms after the start.
    animation.duration = 1000.9;
    testing::internal::CaptureStdout();
    animation.restartAnimationCounters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "duration: 1000.9\nbreakpoint\n");
    EXPECT_EQ(*animation.endTimePoint - *animation.startTimePoint, std::chrono::nanoseconds(1000ms));
    EXPECT_FALSE(animation.isEnded());
}

TEST(PelmoAnimationTest, TicksCountFromTheStartUntilTheEnd)
{
    // An hour's length leaves room for a slow machine, so the animation cannot end between the
    // calls.
    auto running = animationStartedAgo(250ms, 1h);
    auto ticks = running->ticks();
    EXPECT_GE(ticks, 250u);
    EXPECT_LE(ticks, ticksAtMost(running));
    EXPECT_FALSE(running->isEnded());

    auto ended = animationStartedAgo(1001ms, 1000ms);
    // After the end the ticks fall back to 0 rather than staying at the length, so callers have to
    // ask isEnded to tell the end from the start.
    EXPECT_EQ(ended->ticks(), 0u);
    EXPECT_TRUE(ended->isEnded());

    // Without start and end points the animation counts as ended, and neither call may dereference
    // the null pointers.
    PelmoAnimation neverStarted;
    EXPECT_TRUE(neverStarted.isEnded());
    EXPECT_EQ(neverStarted.ticks(), 0u);
}

TEST(PelmoNodeAnimationTest, InterpolatesBetweenThePositionKeysAroundTheTicks)
{
    // Keys far apart, so that the ticks stay between them however late the call comes.
    auto animation = animationStartedAgo(500ms, 1h);
    // The slope is 1000 over 100000 ticks, so x is ticks / 100: 5 at tick 500, and a little more
    // if the call comes late.
    auto between = channelWithKeys({ { 0, 0 }, { 100000, 1000 } })->positionVectorFor(animation);
    EXPECT_GE(between->x, 5 - rounding);
    EXPECT_LE(between->x, ticksAtMost(animation) / 100.0f + rounding);

    // Measured from the previous key, not from the start (which would give about 45).
    auto later = channelWithKeys({ { 0, 0 }, { 400, 40 }, { 100400, 1040 } })->positionVectorFor(animation);
    EXPECT_GE(later->x, 41 - rounding);
    EXPECT_LE(later->x, 40 + (ticksAtMost(animation) - 400) / 100.0f + rounding);
}

TEST(PelmoNodeAnimationTest, OutsideTheKeysThePositionIsTheFirstKeysVector)
{
    // The first key far enough ahead that the ticks cannot reach it however late the call comes.
    auto atStart = animationStartedAgo(0ms, 1h);
    auto ahead = channelWithKeys({ { 100000, 3 }, { 1000000, 10 } });
    // Compares pointers: the result is the key's own vector, not a copy, so changing it would
    // change the keyframe.
    EXPECT_EQ(ahead->positionVectorFor(atStart), ahead->positionKeyframes[0]->vector);

    auto channel = channelWithKeys({ { 100, 3 }, { 1000, 10 } });
    // At tick 2000 both keys, at 100 and 1000, are behind. The result is still the first key's
    // vector with x 3, not the last one's with x 10, and a message is printed.
    auto pastTheKeys = animationStartedAgo(2000ms, 1h);
    testing::internal::CaptureStdout();
    EXPECT_EQ(channel->positionVectorFor(pastTheKeys), channel->positionKeyframes[0]->vector);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("Can't find all data for interpolation\n"));

    // With no keys there is no vector to fall back on, so the result is a null pointer that
    // callers must expect.
    EXPECT_FALSE(channelWithKeys({})->positionVectorFor(atStart));
}

TEST(PelmoNodeAnimationTest, RotationComesFromTheNodeMatrix)
{
    // The animation passed in is null throughout, as the rotation is taken from the node alone.
    // The node is checked before its matrix, and each missing part has its own message.
    auto channel = channelWithKeys({ { 0, 0 } });
    EXPECT_THAT([&] { channel->rotationFor(nullptr); },
                testing::ThrowsMessage<std::runtime_error>("node.get() == nullptr"));
    channel->node = std::make_shared<PelmoNode>();
    EXPECT_THAT([&] { channel->rotationFor(nullptr); },
                testing::ThrowsMessage<std::runtime_error>("node->transformationMatrix.get() == nullptr"));

    channel->node->transformationMatrix = std::make_shared<PelmoMatrix>();
    channel->node->transformationMatrix->matrix = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    auto rotation = channel->rotationFor(nullptr);
    // Half of 90 degrees gives w = cos 45 and z = sin 45, both about 0.7071. Absolute values are
    // compared because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(rotation->w), std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(std::abs(rotation->z), std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(rotation->x, 0, 1e-5);
    EXPECT_NEAR(rotation->y, 0, 1e-5);
}

TEST(PelmoModelAnimationTest, PlaysByNameAndEndsAfterTheDuration)
{
    auto model = PelmoTests::readModel(PelmoTests::fixtureText("skeleton.pelmomodel"));
    PelmoObject object(model);

    testing::internal::CaptureStdout();
    // The model has no animation of this name. The call prints the names it has, leaves the
    // current animation null and must not add an entry to the map, hence the size check below.
    object.playAnimationWithName(std::make_shared<std::string>("jump"));
    auto output = testing::internal::GetCapturedStdout();
    EXPECT_THAT(output, testing::StartsWith("unwrappedAnimationName: jump\nanimations.size()1\nwave;"));
    EXPECT_THAT(output, testing::EndsWith("currentAnimation.get() == nullptr\n"));
    EXPECT_FALSE(model->currentAnimation);
    EXPECT_EQ(model->animations.size(), 1u);

    testing::internal::CaptureStdout();
    object.playAnimationWithName(std::make_shared<std::string>("wave"));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::EndsWith("currentAnimation: wave\n"));
    // The current animation is the entry of the map itself, kept in the model, so other objects of
    // the same model would see it too.
    ASSERT_EQ(model->currentAnimation, model->animations["wave"]);
    // An animation that is still running survives the update after a frame.
    object.postRenderUpdate();
    EXPECT_TRUE(model->currentAnimation);

    // Moves the end 1 ms into the past instead of waiting for it. The next update then finds the
    // animation ended and clears it.
    model->currentAnimation->endTimePoint = std::make_shared<PelmoAnimation::TimePoint>(
        std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()) - 1ms);
    object.postRenderUpdate();
    EXPECT_FALSE(model->currentAnimation);
}

TEST(PelmoSkeletalAnimationTest, RootChannelMovesTheMatricesOfTheRootAndItsChildren)
{
    auto model = PelmoTests::readModel(PelmoTests::fixtureText("skeleton.pelmomodel"));
    auto mesh = model->meshes[0];
    auto related = PelmoSkeletalAnimation::animationTransformationMatricesRelatedToNodeWithName(
        std::make_shared<std::string>("arm"), model, mesh);
    ASSERT_EQ(related.size(), 2u);
    // Compared by pointer, so the list holds the mesh's own entries and writing through it changes
    // the mesh.
    EXPECT_EQ(related[0], mesh->animationTransformationMatrices[1]);
    EXPECT_EQ(related[1], mesh->animationTransformationMatrices[2]);
    // A node below the root relates to no matrices at all, which is why its channel moves nothing
    // in the last test.
    EXPECT_TRUE(PelmoSkeletalAnimation::animationTransformationMatricesRelatedToNodeWithName(
                    std::make_shared<std::string>("hand"), model, mesh)
                    .empty());

    // A tenth of the way through the arm channel, whose keys go from x 0 to 10 over 1000 ticks; the keyless
    // "ghost" channel is passed over.
    model->currentAnimation = animationStartedAgo(100ms, 1h);
    // Borrows the channels of the fixture's animation but keeps the clock made above, so the
    // elapsed time is known.
    model->currentAnimation->nodeAnimations = model->animations["wave"]->nodeAnimations;
    PelmoSkeletalAnimation::applyCurrentAnimation(model, mesh);

    auto moved = mesh->animationTransformationMatrices[1]->matrix;
    // Both entries point to one matrix object after the call, while entry 0, which is not related
    // to the arm, keeps its identity.
    EXPECT_EQ(mesh->animationTransformationMatrices[2]->matrix, moved);
    EXPECT_EQ(mesh->animationTransformationMatrices[0]->matrix->matrix, glm::mat4(1.0f));
    // Column 3 holds the translation, and its x is ticks / 100, so at least 1 after 100 ms.
    EXPECT_GE(moved->matrix[3][0], 1 - rounding);
    EXPECT_LE(moved->matrix[3][0], ticksAtMost(model->currentAnimation) / 100.0f + rounding);
    EXPECT_EQ(moved->matrix[3][1], 0);
    // The upper 3 by 3 part stays the identity: the channel shifts the mesh here without turning
    // or scaling it.
    EXPECT_EQ(glm::mat3(moved->matrix), glm::mat3(1.0f));
}

TEST(PelmoSkeletalAnimationTest, ChannelOfANodeThatIsNotTheRootMovesNothing)
{
    auto model = PelmoTests::readModel(PelmoTests::fixtureText("skeleton.pelmomodel"));
    auto mesh = model->meshes[0];
    // At tick 500 these keys would give x 5, so a matrix moved by mistake would differ clearly
    // from the identity.
    auto channel = channelWithKeys({ { 0, 0 }, { 1000, 10 } });
    channel->name = std::make_shared<std::string>("hand");
    channel->node = model->rootNode->childs[0];
    model->currentAnimation = animationStartedAgo(500ms, 1000ms);
    model->currentAnimation->nodeAnimations = { channel };
    PelmoSkeletalAnimation::applyCurrentAnimation(model, mesh);
    for (const auto& entry : mesh->animationTransformationMatrices) {
        EXPECT_EQ(entry->matrix->matrix, glm::mat4(1.0f)) << *entry->name;
    }

    // With no current animation the call must return without using the null pointer and leave the
    // matrices as they are.
    model->currentAnimation.reset();
    PelmoSkeletalAnimation::applyCurrentAnimation(model, mesh);
    EXPECT_EQ(mesh->animationTransformationMatrices[1]->matrix->matrix, glm::mat4(1.0f));
}

} // namespace
