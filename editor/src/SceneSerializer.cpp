#include <Voxmere/SceneSerializer.h>

#include <Voxmere/EditorController.h>
#include <Voxmere/Factory.h>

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

SceneSerializer::~SceneSerializer() = default;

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
    return VostrelCore::Utils::Shortcuts::toNotNull(
        std::make_shared<std::string>(VoxmereFormats::JsonSceneWriter::write(editor()->sceneEditor->scene())));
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

std::uint32_t SceneSerializer::getPixel(SDL_Surface* surface, int x, int y) { return Factory::getPixel(surface, x, y); }

} // namespace Voxmere
