#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Pelmo/PelmoNode.h>
#include <Pelmo/PelmoQuaternion.h>
#include <Pelmo/PelmoQuaternionKeyframe.h>
#include <Pelmo/PelmoVector.h>
#include <Pelmo/PelmoVectorKeyframe.h>

class PelmoAnimation;

// One channel of an animation: the keys that move one node.
class PelmoNodeAnimation {
public:
    virtual ~PelmoNodeAnimation() = default;

    // Position at the animation's current time, interpolated between the surrounding keys;
    // the first key's vector outside them; empty for a channel without position keys.
    std::shared_ptr<PelmoVector> positionVectorFor(std::shared_ptr<PelmoAnimation> animation);
    // Rotation of the node's matrix; throws when the channel has no node or the node no matrix.
    std::shared_ptr<PelmoQuaternion> rotationFor(std::shared_ptr<PelmoAnimation> animation);

    // depth tabs, "Node Animation - " name, then the keyframe lists when there are position keys.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    // The name of the node the channel moves.
    std::shared_ptr<std::string> name;
    std::vector<std::shared_ptr<PelmoVectorKeyframe>> positionKeyframes;
    std::vector<std::shared_ptr<PelmoQuaternionKeyframe>> rotationKeyframes;
    std::vector<std::shared_ptr<PelmoVectorKeyframe>> scalingKeyframes;
    std::shared_ptr<PelmoNode> node;
};
