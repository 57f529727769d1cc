#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Pelmo/AnimationTransformationMatrix.h>
#include <Pelmo/PelmoMesh.h>
#include <Pelmo/PelmoModel.h>

// The per-draw part of skeletal animation, called by the renderer for every mesh it draws.
class PelmoSkeletalAnimation {
public:
    // Moves the mesh matrices that each channel of the model's current animation drives;
    // does nothing without a current animation. Call before loading the bone matrices.
    static void applyCurrentAnimation(std::shared_ptr<PelmoModel> model, std::shared_ptr<PelmoMesh> mesh);

    // The mesh matrices a channel of that node name moves: those named after the root node,
    // then those named after each of its children; empty unless the node is the root node.
    static std::vector<std::shared_ptr<Pelmo::AnimationTransformationMatrix>>
    animationTransformationMatricesRelatedToNodeWithName(std::shared_ptr<std::string> nodeName,
                                                         std::shared_ptr<PelmoModel> model,
                                                         std::shared_ptr<PelmoMesh> mesh);
};
