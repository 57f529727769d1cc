/*
 * Writes a model's meshes as text, has PelmoModelTextReader read a model back, checks that meshes
 * have materials and vertices, and tracks the animation being played. playAnimationWithName()
 * selects an entry of animations and starts its clock, and postRenderUpdate() drops the selection
 * once its time is over. The written text carries vertices, indices and texture paths, but no
 * bones, nodes or animations.
 */
#include <Pelmo/PelmoModel.h>

#include "PelmoModelTextReader.h"

#include <iostream>
#include <sstream>

std::shared_ptr<std::string> PelmoModel::serializeIntoString()
{
    std::ostringstream stream;
    stream << "Vostrel Graphics Library Model @ Orvane\n"
           << "Model version = Mossquill (1.0)\n";
    for (const auto& mesh : meshes) {
        if (!mesh->material) {
            std::cout << "No material for mesh, pass" << std::endl;
            continue;
        }
        if (!mesh->material->texturePath) {
            std::cout << "No texture for mesh, pass" << std::endl;
            continue;
        }
        stream << "Mesh\n";
        for (const auto& vertex : mesh->vertices) {
            stream << "Vertex - x = " << double(vertex->position->x) << ", y = " << double(vertex->position->y)
                   << ", z = " << double(vertex->position->z) << ", u = " << double(vertex->uvTextureCoordinates->u)
                   << ", v = " << double(vertex->uvTextureCoordinates->v) << "\n";
        }
        // Only whole triples are written: of 7 indices the last is left out. Adding 2 to i, not
        // subtracting it from the size, avoids unsigned wrap-around on short lists.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            stream << "Index = " << mesh->indices[i] << ", " << mesh->indices[i + 1] << ", " << mesh->indices[i + 2]
                   << "\n";
        }
        // This line comes last because the reader adds the mesh to its model when it meets it.
        stream << "Material - Texture path = " << *mesh->material->texturePath << "\n";
    }
    return std::make_shared<std::string>(stream.str());
}

std::shared_ptr<PelmoModel>
PelmoModel::deserializeFromString(std::shared_ptr<std::string> text,
                                  VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary)
{
    return PelmoModelTextReader(*text, std::move(materialLibrary), *this).read();
}

bool PelmoModel::isValid()
{
    if (meshes.empty()) {
        std::cout << "No meshes for model - not valid" << std::endl;
        return false;
    }
    for (const auto& mesh : meshes) {
        if (!mesh->material) {
            std::cout << "No material for mesh - not valid" << std::endl;
            return false;
        }
        if (mesh->vertices.empty()) {
            std::cout << "No vertices in mesh - not valid" << std::endl;
            return false;
        }
    }
    return true;
}

void PelmoModel::playAnimationWithName(std::shared_ptr<std::string> name)
{
    std::cout << "unwrappedAnimationName: " << *name << std::endl;
    auto animation = animations.find(*name);
    // An unknown name clears the selection, so it also stops an animation that is still playing.
    currentAnimation = animation == animations.end() ? nullptr : animation->second;
    std::cout << "animations.size()" << animations.size() << std::endl;
    for (const auto& [animationName, each] : animations) {
        std::cout << animationName << ";" << each.get() << std::endl;
    }
    if (!currentAnimation) {
        std::cout << "currentAnimation.get() == nullptr" << std::endl;
        return;
    }
    // Without a restart, an animation whose earlier run is over would still count as ended and be
    // dropped by the next postRenderUpdate().
    currentAnimation->restartAnimationCounters();
    std::cout << "currentAnimation: " << *currentAnimation->name << std::endl;
}

void PelmoModel::postRenderUpdate()
{
    if (currentAnimation && currentAnimation->isEnded()) {
        // Releases only this pointer; the animations map keeps its entry, so the animation can be
        // played again.
        currentAnimation.reset();
    }
}
