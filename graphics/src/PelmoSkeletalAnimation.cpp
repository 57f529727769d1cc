/*
 * Carries the pose of a model's current animation over to the bone matrices of a mesh. Each node
 * animation yields a position and a rotation, which are joined into one matrix and stored in the
 * mesh entries that match by name. Without a current animation the mesh keeps the matrices it had.
 */
#include <Pelmo/PelmoSkeletalAnimation.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <iostream>

void PelmoSkeletalAnimation::applyCurrentAnimation(std::shared_ptr<PelmoModel> model, std::shared_ptr<PelmoMesh> mesh)
{
    auto animation = model->currentAnimation;
    if (!animation) {
        return;
    }
    for (const auto& nodeAnimation : animation->nodeAnimations) {
        auto position = nodeAnimation->positionVectorFor(animation);
        // A channel without position keys has nothing to place its node at.
        if (!position) {
            continue;
        }
        // This throws for a node without a matrix; the entries of the node animations before it
        // have been changed by then.
        auto rotation = nodeAnimation->rotationFor(animation);
        auto transformation = std::make_shared<PelmoMatrix>();
        // The translation is applied to a vertex before the rotation, so the position is turned as
        // well: position (1, 0, 0) with a quarter turn about z takes the origin to (0, 1, 0).
        transformation->matrix
            = glm::translate(glm::mat4_cast(glm::quat(rotation->w, rotation->x, rotation->y, rotation->z)),
                             glm::vec3(position->x, position->y, position->z));
        for (const auto& related :
             animationTransformationMatricesRelatedToNodeWithName(nodeAnimation->name, model, mesh)) {
            std::cout << "apply transformation to related matrix" << std::endl;
            // The entries share this one matrix object, so a change made through one shows in the
            // others.
            related->matrix = transformation;
        }
    }
}

std::vector<std::shared_ptr<Pelmo::AnimationTransformationMatrix>>
PelmoSkeletalAnimation::animationTransformationMatricesRelatedToNodeWithName(std::shared_ptr<std::string> nodeName,
                                                                             std::shared_ptr<PelmoModel> model,
                                                                             std::shared_ptr<PelmoMesh> mesh)
{
    std::cout << "Search for related nodes with name: " << *nodeName << std::endl;
    std::vector<std::shared_ptr<Pelmo::AnimationTransformationMatrix>> related;
    auto root = model->rootNode;
    // Only the root's name can match; for any other name the list is empty.
    if (!root || !root->name || *root->name != *nodeName) {
        return related;
    }
    std::cout << "root node is related to " << *nodeName << std::endl;
    for (const auto& entry : mesh->animationTransformationMatrices) {
        if (*entry->name == *root->name) {
            related.push_back(entry);
        }
    }
    // The root's direct children follow it, but their own children are not searched. Nodes without
    // a name are passed over.
    for (const auto& child : root->childs) {
        for (const auto& entry : mesh->animationTransformationMatrices) {
            if (child->name && *entry->name == *child->name) {
                std::cout << "pushed related animation matrix " << *entry->name << std::endl;
                related.push_back(entry);
            }
        }
    }
    return related;
}
