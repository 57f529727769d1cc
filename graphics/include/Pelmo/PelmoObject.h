#pragma once

#include <memory>
#include <string>

#include <glm/mat4x4.hpp>

#include <Pelmo/MaterialLibrary.h>
#include <VostrelCore/SharedNotNullPointer.h>
#include <Pelmo/PelmoModel.h>
#include <Pelmo/PelmoVector.h>

// One placed instance of a model.
class PelmoObject {
public:
    explicit PelmoObject(std::shared_ptr<PelmoModel> model);
    virtual ~PelmoObject() = default;

    // Translate, rotate about X, Y, Z (radians), scale.
    virtual glm::mat4 matrix();
    // The model text, a line feed, then scale, rotation and position lines.
    virtual std::shared_ptr<std::string> serializeIntoString();
    // A new object: the first line is the whole model text, the next three are scale, rotation
    // and position; so only texts with a one-line model text read back.
    virtual std::shared_ptr<PelmoObject>
    deserializeFromString(std::shared_ptr<std::string> text,
                          VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary);
    // A new object with an empty model and the default placement; the file is not read.
    virtual std::shared_ptr<PelmoObject> deserializeFromFile(std::shared_ptr<std::string> path);

    // Called by the renderer after each mesh it draws.
    void postRenderUpdate();
    void playAnimationWithName(std::shared_ptr<std::string> name);

    std::string id;
    std::shared_ptr<PelmoModel> model;
    std::shared_ptr<PelmoVector> scale = std::make_shared<PelmoVector>(1, 1, 1);
    std::shared_ptr<PelmoVector> rotation = std::make_shared<PelmoVector>();
    std::shared_ptr<PelmoVector> position = std::make_shared<PelmoVector>();
    float brightness = 1.0f;
    int layer = 0;
    // Drawn after the other objects of its layer.
    bool overlap = false;
};
