#include <Voxmere/SceneSerializer.h>

#include <Voxmere/EditorController.h>
#include <Voxmere/Factory.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace Voxmere {

SceneSerializer::SceneSerializer(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                                 VostrelCore::Utils::SharedNotNullPointer<EditorController> editorController)
    : editorController(editorController.sharedPointer())
    , objectsContext(std::move(objectsContext))
{
}

std::shared_ptr<EditorController> SceneSerializer::editor()
{
    auto editor = editorController.lock();
    if (!editor) {
        VostrelCore::Utils::throwRuntimeException("SceneSerializer: the editor controller is gone");
    }
    return editor;
}

VostrelCore::Utils::SharedNotNullPointer<std::string> SceneSerializer::serialize()
{
    auto serialized = sceneText();
    std::cout << "serializedString:" << *serialized.sharedPointer() << std::endl;
    return serialized;
}

VostrelCore::Utils::SharedNotNullPointer<std::string> SceneSerializer::sceneText()
{
    auto context = objectsContext.sharedPointer();
    const auto editorController = editor();
    const int objectsCount = context->size();
    // The editor keeps one cube a cell, so the cubes are written as they stand, without a scene's cell index.
    std::vector<VoxmereFormats::Cube> cubes;
    cubes.reserve(static_cast<std::size_t>(objectsCount));
    for (int index = 0; index < objectsCount; index++) {
        auto object = context->objectAtIndex(index);
        // Only placed cubes belong to the scene, not the cursor and its outlines.
        if (!editorController->isPlacedCube(object)) {
            continue;
        }
        SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(object)->material->surface;
        auto position = DrovikUtils::getObjectPosition(object);
        Uint8 red, green, blue;
        SDL_GetRGB(getPixel(surface, 0, 0), surface->format, &red, &green, &blue);
        cubes.push_back({ { static_cast<int>(position->x), static_cast<int>(position->y), static_cast<int>(position->z) },
                          { red, green, blue } });
    }
    return VostrelCore::Utils::Shortcuts::toNotNull(
        std::make_shared<std::string>(VoxmereFormats::JsonSceneWriter::write(cubes)));
}

bool SceneSerializer::deserialize(VostrelCore::Utils::SharedNotNullPointer<std::string> text)
{
    const auto reading = VoxmereFormats::JsonSceneReader(std::cout).read(
        *text.sharedPointer(), [this](const VoxmereFormats::JsonSceneEntry& entry) {
            const auto& [cell, color] = entry.cube;
            editor()->removeOrAddCubeAt(cell.x, cell.y, cell.z, color.red, color.green, color.blue);
        });
    return reading.unchanged();
}

std::uint32_t SceneSerializer::getPixel(SDL_Surface* surface, int x, int y)
{
    return Factory::getPixel(surface, x, y);
}

} // namespace Voxmere
