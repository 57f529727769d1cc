#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Pelmo/MaterialLibrary.h>
#include <VostrelCore/SharedNotNullPointer.h>
#include <Pelmo/PelmoAnimation.h>
#include <Pelmo/PelmoMesh.h>
#include <Pelmo/PelmoNode.h>
#include <Pelmo/PelmoResource.h>

class PelmoModel : public PelmoResource {
public:
    ~PelmoModel() override = default;

    // The model text: header lines, then each mesh that has a material with a texture path.
    virtual std::shared_ptr<std::string> serializeIntoString();
    // Reads a model text into a new model; this model is not changed. Throws std::runtime_error
    // on malformed structure and the standard conversion errors on malformed numbers.
    virtual std::shared_ptr<PelmoModel>
    deserializeFromString(std::shared_ptr<std::string> text,
                          VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary);

    // Whether the model can be drawn; prints why not.
    bool isValid();
    void playAnimationWithName(std::shared_ptr<std::string> name);
    // Drops the current animation once it has run out.
    void postRenderUpdate();

    std::map<std::string, std::shared_ptr<PelmoAnimation>> animations;
    // In the order they were completed.
    std::vector<std::shared_ptr<PelmoMesh>> meshes;
    std::shared_ptr<PelmoNode> rootNode;
    std::shared_ptr<PelmoAnimation> currentAnimation;
};
