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

namespace {

    bool isWritten(const std::weak_ptr<VostrelCore::Object>& written,
                   const std::shared_ptr<VostrelCore::Object>& object)
    {
        return !written.owner_before(object) && !object.owner_before(written);
    }

    VoxmereScene::Cube cubeOf(const std::shared_ptr<VostrelCore::Object>& object)
    {
        SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(object)->material->surface;
        auto position = DrovikUtils::getObjectPosition(object);
        Uint8 red, green, blue;
        SDL_GetRGB(Factory::getPixel(surface, 0, 0), surface->format, &red, &green, &blue);
        return { { static_cast<int>(position->x), static_cast<int>(position->y), static_cast<int>(position->z) },
                 { red, green, blue } };
    }

} // namespace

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

// Placed cubes never move or change colour (a change replaces the cube), so each entry is read from the
// cube's components once and kept while the cube stays in the scene; the weak pointer tells the cube by its
// owner and keeps another cube from taking its address meanwhile. Most changes since the last text add a
// cube at the end, take one out or put one back, so the walk meets the cubes of the last text in order, now
// and then one fewer; only the cubes it does not meet so are read.
VostrelCore::Utils::SharedNotNullPointer<std::string> SceneSerializer::sceneText()
{
    updateWrittenCubes();
    return VostrelCore::Utils::Shortcuts::toNotNull(
        std::make_shared<std::string>(VoxmereFormats::JsonSceneWriter::write(writtenCubes)));
}

void SceneSerializer::updateWrittenCubes()
{
    auto context = objectsContext.sharedPointer();
    const auto editorController = editor();
    std::vector<std::weak_ptr<VostrelCore::Object>> objects;
    objects.reserve(writtenObjects.size() + 1);
    // The editor keeps one cube a cell, so the cubes are written as they stand, without a scene's cell index.
    std::vector<VoxmereScene::Cube> cubes;
    cubes.reserve(writtenCubes.size() + 1);
    std::size_t unmet = 0;
    for (const auto& object : context->orderedObjects()) {
        std::size_t known = unmet;
        if (known < writtenObjects.size() && !isWritten(writtenObjects[known], object)) {
            // The cube expected here may have been removed.
            known++;
        }
        if (known < writtenObjects.size() && isWritten(writtenObjects[known], object)) {
            objects.push_back(std::move(writtenObjects[known]));
            cubes.push_back(writtenCubes[known]);
            unmet = known + 1;
        } else if (editorController->isPlacedCube(object)) {
            // Only placed cubes belong to the scene, not the cursor and its outlines.
            objects.push_back(object);
            cubes.push_back(cubeOf(object));
        }
    }
    writtenObjects = std::move(objects);
    writtenCubes = std::move(cubes);
}

bool SceneSerializer::deserialize(VostrelCore::Utils::SharedNotNullPointer<std::string> text)
{
    const auto reading = VoxmereFormats::JsonSceneReader(std::cout).read(
        *text.sharedPointer(), [this](const VoxmereFormats::JsonSceneEntry& entry) {
            const auto& [cell, color] = entry.cube;
            editor()->removeOrAddCubeAt(cell.x, cell.y, cell.z, color.red, color.green, color.blue);
        });
    // Read while the loaded cubes are fresh, so that the first change after loading writes at the usual pace.
    updateWrittenCubes();
    return reading.unchanged();
}

std::uint32_t SceneSerializer::getPixel(SDL_Surface* surface, int x, int y) { return Factory::getPixel(surface, x, y); }

} // namespace Voxmere
