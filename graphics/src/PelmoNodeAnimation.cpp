/*
 * Works out where a node stands at the animation's current tick. The position is interpolated
 * between the two position keys around that tick, while the rotation is taken from the node's own
 * matrix and not from keys. PelmoSkeletalAnimation asks for the position first and asks for the
 * rotation only when it got one.
 */
#include <Pelmo/PelmoNodeAnimation.h>

#include <Pelmo/PelmoAnimation.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <iostream>
#include <sstream>

// The position keys must be in rising order of time, because the search stops at the first key at
// or after the ticks. With keys at 0 and 10 whose x is 2 and 7, ticks of 4 give a proportion of
// 0.4 and an x of 2 + 5 * 0.4 = 4.
std::shared_ptr<PelmoVector> PelmoNodeAnimation::positionVectorFor(std::shared_ptr<PelmoAnimation> animation)
{
    // A null result means that there are no position keys, which callers must tell apart from a
    // position of zero.
    if (positionKeyframes.empty()) {
        return {};
    }
    auto ticks = animation->ticks();
    std::shared_ptr<PelmoVectorKeyframe> previous;
    std::shared_ptr<PelmoVectorKeyframe> next;
    for (const auto& keyframe : positionKeyframes) {
        std::cout << "position->time " << keyframe->time << std::endl;
        std::cout << "ticks " << ticks << std::endl;
        if (keyframe->time >= float(ticks)) {
            next = keyframe;
            break;
        }
        previous = keyframe;
    }
    // One side is missing when the ticks are at or before the first key, or past the last. The
    // first key's own vector is then handed out rather than a new one, so a caller that changed it
    // would change the key.
    if (!previous || !next) {
        std::cout << "Can't find all data for interpolation" << std::endl;
        return positionKeyframes.front()->vector;
    }
    std::cout << "Found all data for interpolation" << std::endl;
    // The previous key lies before the ticks and the next one at or after them, so the span is never 0.
    float proportion = (float(ticks) - previous->time) / (next->time - previous->time);
    std::cout << "proportion: " << proportion << std::endl;
    const auto& from = *previous->vector;
    const auto& to = *next->vector;
    return std::make_shared<PelmoVector>(from.x + (to.x - from.x) * proportion, from.y + (to.y - from.y) * proportion,
                                         from.z + (to.z - from.z) * proportion);
}

std::shared_ptr<PelmoQuaternion> PelmoNodeAnimation::rotationFor(std::shared_ptr<PelmoAnimation>)
{
    auto fail = [](const std::string& message) {
        std::cout << message << std::endl;
        VostrelCore::Utils::throwRuntimeException(message);
    };
    if (!node) {
        fail("node.get() == nullptr");
    }
    if (!node->transformationMatrix) {
        fail("node->transformationMatrix.get() == nullptr");
    }
    // Left as they are when the matrix cannot be decomposed.
    glm::vec3 scale(1.0f);
    // glm's constructor takes w first, so this is the rotation that turns nothing.
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 translation(0.0f);
    glm::vec3 skew(0.0f);
    glm::vec4 perspective(0.0f, 0.0f, 0.0f, 1.0f);
    glm::decompose(node->transformationMatrix->matrix, scale, rotation, translation, skew, perspective);
    return std::make_shared<PelmoQuaternion>(rotation.w, rotation.x, rotation.y, rotation.z);
}

std::shared_ptr<std::string> PelmoNodeAnimation::serializeIntoString(int depth)
{
    std::string indentation(depth, '\t');
    std::ostringstream stream;
    stream << indentation << "Node Animation - " << (name ? *name : "") << "\n";
    if (!positionKeyframes.empty()) {
        auto writeList = [&](const char* title, const auto& keyframes) {
            stream << indentation << title << "\n";
            for (const auto& keyframe : keyframes) {
                stream << *keyframe->serializeIntoString(depth + 1) << "\n";
            }
        };
        writeList("Position Keyframes", positionKeyframes);
        writeList("Scaling Keyframes", scalingKeyframes);
        writeList("Rotation Keyframes", rotationKeyframes);
    }
    return std::make_shared<std::string>(stream.str());
}
