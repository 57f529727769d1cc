#include <Voxmere/SceneSerializer.h>

#include <Voxmere/EditorController.h>
#include <Voxmere/Factory.h>

#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/KeptSceneText.h>

#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace Voxmere {

// The text starts from the controller's present scene, so its scene editor must exist by now.
SceneSerializer::SceneSerializer(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                                 VostrelCore::Utils::SharedNotNullPointer<EditorController> editorController)
    : editorController(editorController.sharedPointer())
    , objectsContext(std::move(objectsContext))
    , keptText(std::make_unique<VoxmereFormats::KeptSceneText>(editorController.sharedPointer()->sceneEditor->scene()))
{
}

SceneSerializer::~SceneSerializer() = default;

std::shared_ptr<EditorController> SceneSerializer::editor()
{
    // The controller is held weakly, so this object does not keep it alive. The lock lasts as long
    // as the caller holds the returned pointer.
    auto editor = editorController.lock();
    if (!editor) {
        VostrelCore::Utils::throwRuntimeException("SceneSerializer: the editor controller is gone");
    }
    return editor;
}

VostrelCore::Utils::SharedNotNullPointer<std::string> SceneSerializer::serialize()
{
    auto serialized = sceneText();
    // The kept text goes out with the frame's other lines, after the frame that shows the change is drawn.
    std::cout << "serializedString:";
    // The prefix, the text and the line end make up one output line, so nothing else may be
    // written between them.
    VostrelEngine::GameToolkit::FrameBufferedOutput::writeShared(serialized.sharedPointer());
    std::cout << std::endl;
    return serialized;
}

VostrelCore::Utils::SharedNotNullPointer<std::string> SceneSerializer::sceneText()
{
    return VostrelCore::Utils::Shortcuts::toNotNull(keptText->shared());
}

void SceneSerializer::sceneDidTake(const VoxmereScene::Scene& scene,
                                   const std::vector<VoxmereScene::SceneChange>& taken, Taking)
{
    keptText->apply(scene, taken);
}

void SceneSerializer::sceneWasReplaced(const VoxmereScene::Scene& scene)
{
    keptText = std::make_unique<VoxmereFormats::KeptSceneText>(scene);
}

bool SceneSerializer::deserialize(VostrelCore::Utils::SharedNotNullPointer<std::string> text)
{
    // Cubes reach the editor one by one while the text is still being read, and the present scene
    // is not cleared first. Those already handed over stay even when the result is false.
    const auto reading = VoxmereFormats::JsonSceneReader(std::cout).read(
        *text.sharedPointer(), [this](const VoxmereFormats::JsonSceneEntry& entry) {
            const auto& [cell, color] = entry.cube;
            editor()->removeOrAddCubeAt(cell.x, cell.y, cell.z, color.red, color.green, color.blue);
        });
    return reading.unchanged();
}

std::uint32_t SceneSerializer::getPixel(SDL_Surface* surface, int x, int y) { return Factory::getPixel(surface, x, y); }

} // namespace Voxmere
