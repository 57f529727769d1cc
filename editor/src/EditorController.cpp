#include <Voxmere/EditorController.h>

#include <Voxmere/CubeBuilder.h>
#include <Voxmere/CursorLook.h>
#include <Voxmere/Factory.h>
#include <Voxmere/SceneSerializer.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>

#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

namespace Voxmere {

using VostrelCore::Utils::Shortcuts::toNotNull;

namespace {

    const std::vector<CursorColor> palette = {
        { 255, 255, 255 }, // white
        { 255, 255, 0 }, // yellow
        { 0, 255, 255 }, // cyan
        { 0, 255, 0 }, // green
        { 255, 0, 255 }, // magenta
        { 255, 0, 0 }, // red
        { 0, 0, 255 }, // blue
        { 0, 0, 0 }, // black
    };

    // The on-screen button, in window pixels, bounds included.
    bool isInButtonArea(const DrovikTouch& touch)
    {
        return touch.x >= 480 && touch.x <= 645 && touch.y >= 160 && touch.y <= 309;
    }

    SceneChange removalOf(const std::shared_ptr<VostrelCore::Object>& cube, int x, int y, int z,
                          std::uint32_t cubesBefore)
    {
        SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(cube)->material->surface;
        Uint8 red, green, blue;
        SDL_GetRGB(Factory::getPixel(surface, 0, 0), surface->format, &red, &green, &blue);
        return { x, y, z, red, green, blue, false, cubesBefore };
    }

} // namespace

EditorController::EditorController()
    : voxelField(std::make_shared<Field3D>())
    , changeHistory(std::make_shared<ChangeHistory>())
{
}

void EditorController::initialize()
{
    auto self = toNotNull(shared_from_this());
    auto context = toNotNull(objectsContext);
    sceneSerializer = std::make_shared<SceneSerializer>(context, self);

    cursorColors = palette;
    cursorColor = cursorColors[0];

    camera = VostrelEngine::GameToolkit::Factory::makeObject(std::make_shared<std::string>("camera"),
                                                             std::make_shared<std::string>("camera"), 0, 0, 0, 1, 1, 1,
                                                             0, 0, 0)
                 .sharedPointer();
    objectsContext->addObject(camera);

    auto input = toNotNull(ioSystem ? ioSystem->inputController : nullptr);
    freeCameraControlsController = VostrelCore::Utils::MakeSharedNotNullPointer<FreeCameraControlsController>(
                                       toNotNull(camera), input, self.sharedPointer())
                                       .sharedPointer();
    inputController = input.sharedPointer();

    // The cursor repaints its surface on every colour change: it must not share it with placed cubes.
    cursorCube = std::make_shared<CubeBuilder>()->makeCubeWithOwnSurface(0, 0, 0, cursorColor.red, cursorColor.green,
                                                                         cursorColor.blue);
    objectsContext->addObject(cursorCube);
    cursorLook = std::make_shared<CursorLook>(context, toNotNull(cursorCube));

    if (serializedScene) {
        const bool takenAsWritten = sceneSerializer->deserialize(toNotNull(serializedScene));
        if (delegate) {
            delegate->editorControllerDidLoadScene(self.sharedPointer(), takenAsWritten);
        }
    }
    if (renderSettings.showsViewAids) {
        // No scene file yet: a first start.
        viewAids = std::make_shared<ViewAids>(context, cursorColors, sceneFile && sceneFile->isNew());
    }
    initialized = true;
}

void EditorController::step()
{
    if (!initialized) {
        initialize();
    }
    if (testRunner) {
        testRunner->step();
    }
    moveCursorToCameraFront();
    if (inputController->wheelY > 0) {
        changeColorForward();
    } else if (inputController->wheelY < 0) {
        changeColorBackward();
    }
    objectsContext->updateObject(cursorCube);

    inputController->pollKey();
    if (!ioSystem || !ioSystem->inputController) {
        VostrelCore::Utils::throwRuntimeException("ioSystem->inputController.get() == nullptr");
    }
    if (viewAids) {
        viewAids->takeInput(*inputController);
    }
    if (inputController->touches->size() > 0) {
        handleTouches();
    } else {
        handleUseKeyAndButton();
    }
    if (inputController->touches->size() == 0) {
        pressedTouch = nullptr;
    }
    handleShortcuts();

    if (!renderer) {
        VostrelCore::Utils::throwRuntimeException("renderer == nullptr");
    }
    showWhatAClickWillDo();
    if (viewAids) {
        viewAids->show(*DrovikUtils::getObjectPosition(camera), *voxelField, cursorColorIndex, statusText());
    }
    render();
    freeCameraControlsController->step();
}

void EditorController::moveCursorToCameraFront()
{
    auto cell = freeCameraControlsController->cubeCursorPositionVector().sharedPointer();
    auto position = DrovikUtils::getObjectPosition(cursorCube);
    position->x = cell->x;
    position->y = cell->y;
    position->z = cell->z;
}

std::string EditorController::statusText() const
{
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    const auto cubes = voxelField->cubes.size();
    std::ostringstream text;
    text << "Cell " << static_cast<int>(cursor->x) << "," << static_cast<int>(cursor->y) << ","
         << static_cast<int>(cursor->z) << "  \u00b7  " << cubes << (cubes == 1 ? " cube" : " cubes") << "  \u00b7  ";
    if (sceneFile) {
        text << StatusLine::keptText(sceneFile->savePath(), sceneFile->saveState());
    } else {
        text << "not saved: no scene file";
    }
    return text.str();
}

void EditorController::showWhatAClickWillDo()
{
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    const bool cellTaken
        = voxelField->cubeAtXYZ(static_cast<int>(cursor->x), static_cast<int>(cursor->y), static_cast<int>(cursor->z))
          != nullptr;
    cursorLook->show(cellTaken, cursorColor);
}

void EditorController::handleTouches()
{
    auto touch = std::static_pointer_cast<DrovikTouch>(inputController->touches->objectAtIndex(0));
    std::cout << "nowTouch:" << std::endl << touch->x << std::endl << touch->y << std::endl;
    if (!pressedTouch && isInButtonArea(*touch)) {
        pressedTouch = touch;
        toggleCubeAtCursor();
        sceneDidChange();
        changeColorForward();
    }
    if (placementPending && !inputController->useKeyPressed && !inputController->shootKeyPressed) {
        placeAtCursor();
    }
}

void EditorController::handleUseKeyAndButton()
{
    if (inputController->useKeyPressed || inputController->shootKeyPressed) {
        std::cout << "Use key pressed" << std::endl;
        placementPending = true;
    } else if (placementPending) {
        placeAtCursor();
    }
}

// The use key or the mouse button has just been released.
void EditorController::placeAtCursor()
{
    toggleCubeAtCursor();
    sceneDidChange(sceneSerializer->serialize().sharedPointer());
    placementPending = false;
}

// A change of the user's, so it goes into the history.
void EditorController::toggleCubeAtCursor()
{
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    const int x = static_cast<int>(cursor->x);
    const int y = static_cast<int>(cursor->y);
    const int z = static_cast<int>(cursor->z);
    if (auto cube = voxelField->cubeAtXYZ(x, y, z)) {
        changeHistory->record(removalOf(cube, x, y, z, cubesBefore(cube)));
    } else {
        changeHistory->record({ x, y, z, static_cast<std::uint8_t>(cursorColor.red),
                                static_cast<std::uint8_t>(cursorColor.green),
                                static_cast<std::uint8_t>(cursorColor.blue), true });
    }
    removeOrAddCubeAt(x, y, z, cursorColor.red, cursorColor.green, cursorColor.blue);
}

void EditorController::handleShortcuts()
{
    for (auto shortcut : inputController->shortcuts) {
        switch (shortcut) {
        case DrovikShortcut::undo:
            undo();
            break;
        case DrovikShortcut::redo:
            redo();
            break;
        case DrovikShortcut::toggleGrid:
            if (viewAids) {
                viewAids->toggleGrid();
            }
            break;
        case DrovikShortcut::picture:
            picturePending = true;
            break;
        case DrovikShortcut::help:
            if (viewAids) {
                viewAids->openHelp();
            }
            break;
        }
    }
}

void EditorController::undo()
{
    if (auto change = changeHistory->undo()) {
        applyChange(*change, true);
    } else {
        std::cout << "Nothing to undo" << std::endl;
    }
}

void EditorController::redo()
{
    if (auto change = changeHistory->redo()) {
        applyChange(*change, false);
    } else {
        std::cout << "Nothing to redo" << std::endl;
    }
}

// Every change toggles its cell, and the history hands them back in reverse order, so toggling the cell again
// takes the change back or makes it again. A removal taken back returns the cube to its place in the order,
// so that undoing every change gives back the opened scene as it was written.
void EditorController::applyChange(const SceneChange& change, bool undoing)
{
    std::cout << (undoing ? "Undo" : "Redo") << (change.placed ? " placement at " : " removal at ") << change.x << ","
              << change.y << "," << change.z << std::endl;
    const bool restoresRemoval = undoing && !change.placed;
    toggleCubeAt(change.x, change.y, change.z, change.red, change.green, change.blue,
                 restoresRemoval ? std::optional(change.cubesBefore) : std::nullopt);
    sceneDidChange(sceneSerializer->serialize().sharedPointer());
}

void EditorController::render()
{
    if (!picturePending) {
        renderer->render(gameData);
        return;
    }
    picturePending = false;
    // The picture shows the work, not the tools: the cursor and its outlines leave the scene for this frame.
    std::vector<std::shared_ptr<VostrelCore::Object>> tools = { cursorCube };
    for (const auto& outline : { cursorLook->cage.object, cursorLook->edges.object }) {
        if (outline) {
            tools.push_back(outline);
        }
    }
    for (const auto& tool : tools) {
        objectsContext->removeObject(tool);
    }
    renderer->keepNextFrameAsShown();
    renderer->render(gameData);
    savePicture();
    for (const auto& tool : tools) {
        objectsContext->addObject(tool);
    }
}

// A picture that cannot be saved is reported and the editing goes on.
void EditorController::savePicture()
{
    try {
        if (!pictureFiles) {
            pictureFiles = std::make_shared<PictureFiles>(std::filesystem::current_path() / "voxmere");
        }
        const auto path = pictureFiles->save(renderer->takeScreenshot());
        std::cout << "Picture saved to " << path.string() << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
}

void EditorController::changeColorForward()
{
    std::cout << "Change color forward" << std::endl;
    cursorColorIndex = cursorColorIndex + 1;
    if (cursorColorIndex >= static_cast<int>(cursorColors.size())) {
        cursorColorIndex = 0;
    }
    applyCursorColor();
}

void EditorController::changeColorBackward()
{
    std::cout << "Change color backward" << std::endl;
    cursorColorIndex = cursorColorIndex - 1;
    if (cursorColorIndex < 0) {
        cursorColorIndex = static_cast<int>(cursorColors.size()) - 1;
    }
    applyCursorColor();
}

void EditorController::applyCursorColor()
{
    cursorColor = cursorColors[cursorColorIndex];
    auto material = DrovikUtils::getObjectSurfaceMaterial(cursorCube)->material;
    SDL_Surface* surface = material->surface;
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, static_cast<Uint8>(cursorColor.red), static_cast<Uint8>(cursorColor.green),
                            static_cast<Uint8>(cursorColor.blue)));
    material->needsTextureUpdate = true;
}

void EditorController::removeOrAddCubeAt(int x, int y, int z, int red, int green, int blue)
{
    toggleCubeAt(x, y, z, red, green, blue, std::nullopt);
}

// A new cube goes after cubesBefore of the scene's cubes, or after all of them.
void EditorController::toggleCubeAt(int x, int y, int z, int red, int green, int blue,
                                    std::optional<std::uint32_t> cubesBefore)
{
    std::cout << "removeOrAddCubeAtFront()" << std::endl;
    if (!objectsContext) {
        VostrelCore::Utils::throwRuntimeException("objectsContext is null");
    }
    std::cout << "EditorController::removeOrAddCubeAtFront()" << std::endl;
    if (auto cube = voxelField->cubeAtXYZ(x, y, z)) {
        voxelField->removeCubeAtXYZ(x, y, z);
        objectsContext->removeObject(cube);
        std::cout << "objectsContext->removeObject(cube);" << std::endl;
        return;
    }
    auto cube = std::make_shared<CubeBuilder>()->makeCube(x, y, z, red, green, blue);
    voxelField->addCubeAtXYZ(cube, x, y, z);
    auto position = DrovikUtils::getObjectPosition(cube);
    position->x = static_cast<float>(x);
    position->y = static_cast<float>(y);
    position->z = static_cast<float>(z);
    if (cubesBefore) {
        objectsContext->insertObjectAtIndex(cube, sceneIndexAfterCubes(*cubesBefore));
    } else {
        objectsContext->addObject(cube);
    }
    std::cout << "objectsContext->addObject(cube);" << std::endl;
}

bool EditorController::isPlacedCube(const std::shared_ptr<VostrelCore::Object>& object) const
{
    const auto objectClass = object->getClassIdentifier();
    return object != cursorCube && objectClass && *objectClass == "Cube";
}

std::uint32_t EditorController::cubesBefore(const std::shared_ptr<VostrelCore::Object>& cube)
{
    std::uint32_t count = 0;
    for (int index = 0; index < objectsContext->size(); index++) {
        auto object = objectsContext->objectAtIndex(index);
        if (object == cube) {
            break;
        }
        count += isPlacedCube(object);
    }
    return count;
}

// The position in the scene's objects of the cube that has `count` cubes before it; the end when there is none.
int EditorController::sceneIndexAfterCubes(std::uint32_t count)
{
    std::uint32_t seen = 0;
    for (int index = 0; index < objectsContext->size(); index++) {
        if (isPlacedCube(objectsContext->objectAtIndex(index)) && seen++ == count) {
            return index;
        }
    }
    return objectsContext->size();
}

void EditorController::sceneDidChange(std::shared_ptr<std::string> printedScene)
{
    if (viewAids) {
        viewAids->sceneDidChange();
    }
    if (delegate) {
        delegate->editorControllerDidChangeScene(shared_from_this(),
                                                 printedScene ? toNotNull(printedScene) : sceneSerializer->sceneText());
    }
}

void EditorController::freeCameraControlsControllerDidFinish(std::shared_ptr<FreeCameraControlsController>)
{
    objectsContext->updateObject(camera);
}

} // namespace Voxmere
