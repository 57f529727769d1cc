#include <Voxmere/EditorController.h>

#include <Voxmere/AimAndColorEntry.h>
#include <Voxmere/AimMark.h>
#include <Voxmere/BoxViewAids.h>
#include <Voxmere/ControlsHelp.h>
#include <Voxmere/CubeBuilder.h>
#include <Voxmere/CursorLook.h>
#include <Voxmere/GroundGrid.h>
#include <Voxmere/PaletteStrip.h>
#include <Voxmere/Panels.h>
#include <Voxmere/PictureDrop.h>
#include <Voxmere/ScenePalette.h>
#include <Voxmere/Factory.h>
#include <Voxmere/SceneFileOpener.h>
#include <Voxmere/SceneSerializer.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>
#include <Voxmere/stepText.h>

#include <VoxmereFormats/PaletteFile.h>

#include <VoxmereEditing/CurrentModel.h>
#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereFormats/CameraMember.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>

#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace Voxmere {

using VostrelCore::Utils::Shortcuts::toNotNull;

namespace {

    // The process's status when the user quits.
    constexpr int exitStatus = 10;

    // Between the status line and the colour entry under it.
    constexpr int entryGap = 4;

    // The lines that placing or removing one cube writes, in this order.
    constexpr const char* changeLine = "removeOrAddCubeAtFront()";
    constexpr const char* controllerChangeLine = "EditorController::removeOrAddCubeAtFront()";
    constexpr const char* addedLine = "objectsContext->addObject(cube);";
    constexpr const char* removedLine = "objectsContext->removeObject(cube);";

    // The text count times over, in writes of about 64 KiB, then flushed.
    void writeRepeated(std::ostream& out, const std::string& text, std::size_t count)
    {
        // Whole copies per write, at least one: a text of 100 bytes gives 655. The text must not
        // be empty, since its size is the divisor.
        const std::size_t perWrite = std::max<std::size_t>(1, (std::size_t { 1 } << 16) / text.size());
        std::string block;
        for (std::size_t copy = 0; copy < std::min(perWrite, count); copy++) {
            block += text;
        }
        // The last write takes what is left: 1000 copies at 655 per write go out as 655 and 345.
        for (std::size_t written = 0; written < count; written += perWrite) {
            out.write(block.data(), static_cast<std::streamsize>(std::min(perWrite, count - written) * text.size()));
        }
        out.flush();
    }

    // The on-screen button, in window pixels, bounds included.
    bool isInButtonArea(const DrovikTouch& touch)
    {
        return touch.x >= 480 && touch.x <= 645 && touch.y >= 160 && touch.y <= 309;
    }

    // What undoing or redoing the step does, as the history's trace says it.
    std::string stepText(const std::vector<VoxmereScene::SceneChange>& step, bool undoing)
    {
        return Voxmere::stepText(step.size(), step.size() == 1 ? std::optional(step.front()) : std::nullopt, undoing);
    }

    // What the undo or redo of a step of models does, as made, each model by its place and name.
    std::string modelStepText(const std::vector<VoxmereScene::ModelChange>& step, bool undoing)
    {
        std::string text = undoing ? "Undo" : "Redo";
        for (const auto& [position, before, after] : step) {
            const auto& model = after ? *after : *before;
            text += !before ? " adds" : !after ? " removes" : after->shown ? " shows" : " hides";
            text += " model " + std::to_string(position + 1) + (model.name.empty() ? "" : " " + model.name);
        }
        return text;
    }

} // namespace

EditorController::EditorController()
    : sceneEditor(std::make_shared<VoxmereEditing::SceneEditor>())
    , chunkMeshes(std::make_shared<ChunkMeshes>())
{
}

// Settings are refused once initialize has finished, because the objects made there were built
// from the earlier ones.
void EditorController::configure(EditorSettings given)
{
    if (initialized) {
        VostrelCore::Utils::throwRuntimeException("EditorController settings given after its first step");
    }
    // These two are taken out before the whole is moved; after that move they would be empty.
    testRunner = std::move(given.testRunner);
    serializedScene = std::move(given.serializedScene);
    settings = std::move(given);
}

void EditorController::initialize()
{
    auto self = toNotNull(shared_from_this());
    auto context = toNotNull(objectsContext);
    sceneSerializer = std::make_shared<SceneSerializer>(context, self);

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
    orbitCameraControlsController
        = std::make_shared<OrbitCameraControlsController>(toNotNull(freeCameraControlsController), input);

    // The cursor repaints its surface on every colour change: it must not share it with placed cubes.
    cursorCube = std::make_shared<CubeBuilder>()->makeCubeWithOwnSurface(0, 0, 0, cursorColor().red,
                                                                         cursorColor().green, cursorColor().blue);
    objectsContext->addObject(cursorCube);
    // The self-check's frames show the cursor as it always looked.
    cursorLook = std::make_shared<CursorLook>(context, toNotNull(cursorCube), settings.renderSettings.showsViewAids);

    if (settings.renderSettings.showsViewAids) {
        // No scene file yet: a first start.
        viewAids = std::make_shared<ViewAids>(context, std::vector(cursorColors().begin(), cursorColors().end()),
                                              settings.sceneFile && settings.sceneFile->isNew());
    }
    chunkMeshes->shadeCorners(settings.renderSettings.shadesCorners);
    loadScene();
    if (settings.sceneFile && !settings.quitGuard) {
        settings.quitGuard = std::make_shared<UnsavedQuitGuard>(toNotNull(settings.sceneFile),
                                                                UnsavedQuitGuard::defaultFallbackFolder(), std::cerr);
    }
    const auto statusLine = viewAids ? viewAids->statusLine : nullptr;
    aimAndColorEntry
        = std::make_shared<AimAndColorEntry>(context, statusLine ? viewAids->painter : nullptr,
                                             statusLine ? StatusLine::top + statusLine->height() + entryGap : 0);
    boxViewAids = std::make_shared<BoxViewAids>(testRunner ? nullptr : objectsContext);
    if (!testRunner && viewAids && ioSystem && (panels = Panels::attach(*ioSystem))) {
        scenePalette = std::make_shared<ScenePalette>();
        scenePalette->sceneWasReplaced(sceneEditor->scene());
        sceneEditor->followers.push_back(scenePalette);
    }
    initialized = true;
}

void EditorController::loadScene()
{
    bool takenAsWritten;
    followTheScene();
    if (settings.openedScene) {
        // In place, since the box commands edit through the same editor.
        sceneEditor->open(std::move(*settings.openedScene));
        settings.openedScene.reset();
        takenAsWritten = settings.openedSceneWhole;
    } else if (serializedScene) {
        takenAsWritten = sceneSerializer->deserialize(toNotNull(serializedScene));
    } else {
        return;
    }
    if (settings.delegate) {
        settings.delegate->editorControllerDidLoadScene(shared_from_this(), takenAsWritten);
        openKeptCamera();
    }
}

// A scene file opens where its camera was left; the others where the camera is.
void EditorController::openKeptCamera()
{
    const auto text = settings.delegate->editorControllerKeptCamera(shared_from_this());
    const auto kept = text ? VoxmereFormats::CameraMember::read(*text) : std::nullopt;
    if (!kept) {
        return;
    }
    cameraKept = true;
    freeCameraControlsController->place(kept->camera);
    if (kept->orbit != pointerIsFree()) {
        orbitCameraControlsController->turnOn(kept->orbit);
    }
    std::cout << OrbitCameraControlsController::cameraLine(kept->camera) << std::endl;
}

void EditorController::keepCamera(bool quitting)
{
    if (settings.delegate && cameraKept) {
        settings.delegate->editorControllerKeepCamera(
            shared_from_this(),
            VoxmereFormats::CameraMember::write({ freeCameraControlsController->view(), pointerIsFree() }), quitting);
    }
}

void EditorController::followTheScene()
{
    sceneEditor->followers = { chunkMeshes, sceneSerializer, shared_from_this() };
    if (viewAids) {
        sceneEditor->followers.push_back(viewAids);
    }
    if (settings.delegate) {
        sceneEditor->followers.push_back(settings.delegate);
    }
    if (scenePalette) {
        sceneEditor->followers.push_back(scenePalette);
    }
}

void EditorController::reopenScene(EditorSettings scene)
{
    writeWholeSceneLines(sceneEditor->scene().size(), false);
    settings.openedScene = std::move(scene.openedScene);
    settings.openedSceneWhole = scene.openedSceneWhole;
    settings.delegate = std::move(scene.delegate);
    settings.sceneFile = std::move(scene.sceneFile);
    settings.pictureFiles = std::move(scene.pictureFiles);
    // Lifted cubes are the scene's that goes.
    tools.lifted.reset();
    loadScene();
    settings.quitGuard = settings.sceneFile ? std::make_shared<UnsavedQuitGuard>(
                             toNotNull(settings.sceneFile), UnsavedQuitGuard::defaultFallbackFolder(), std::cerr)
                                            : nullptr;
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
    // In the orbit view the wheel zooms.
    if (inputController->wheelY > 0 && !pointerIsFree()) {
        changeColorForward();
    } else if (inputController->wheelY < 0 && !pointerIsFree()) {
        changeColorBackward();
    }
    objectsContext->updateObject(cursorCube);

    inputController->pollKey();
    if (!ioSystem || !ioSystem->inputController) {
        VostrelCore::Utils::throwRuntimeException("ioSystem->inputController.get() == nullptr");
    }
    for (const auto& path : inputController->droppedFiles) {
        // A palette goes to the panels, whose colours it is, and leaves the scene alone.
        if (const auto kind = VoxmereFormats::PaletteFile::kindOf(path);
            panels && kind && VoxmereFormats::PaletteFile::onlyPalette(*kind)) {
            panels->loadPalette(path, std::cout);
        } else if (PictureDrop::isPicture(path)) {
            PictureDrop::place(*this, path, std::cout, std::cerr);
        } else {
            SceneFileOpener::open(*this, path, std::cout, std::cerr);
        }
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
    askPanels();
    handleShortcuts();
    typeIntoColorEntry();
    holdBackQuitWhileNotSaved();

    if (!renderer) {
        VostrelCore::Utils::throwRuntimeException("renderer == nullptr");
    }
    showWhatAClickWillDo();
    if (viewAids) {
        const auto& colors = tools.colors;
        viewAids->fitWindow(renderer->frameSize());
        viewAids->show(*DrovikUtils::getObjectPosition(camera), sceneEditor->scene(),
                       colors.isNinthCurrent() ? static_cast<int>(cursorColors().size()) : cursorColorIndex(),
                       colors.ninth(), statusText());
    }
    boxViewAids->show(shownBox(), tools.boxes.mirror(), *DrovikUtils::getObjectPosition(camera),
                      viewAids ? DrovikUtils::getObjectPosition(viewAids->groundGrid->grid)->y
                               : GroundGrid::highestPlane);
    render();
    // At once: nothing more of the frame is done.
    if (inputController->isExitKeyPressed()) {
        std::exit(exitStatus);
    }
    freeCameraControlsController->step();
    if (pointerIsFree()) {
        orbitCameraControlsController->step(sceneEditor->scene(), GroundGrid::planeHeight(sceneEditor->scene()));
    }
}

// The editor ends the process on a request to leave that is still there after this.
void EditorController::holdBackQuitWhileNotSaved()
{
    if (inputController->isExitKeyPressed()) {
        keepCamera(true);
    }
    if (settings.quitGuard && inputController->isExitKeyPressed() && settings.quitGuard->holdsBack()) {
        inputController->exitKeyPressed = false;
        inputController->windowCloseRequested = false;
    }
}

void EditorController::moveCursorToCameraFront()
{
    // A click on a panel acts where the pointer last was over the scene.
    if (panels && panels->holdPointer()) {
        return;
    }
    auto cell = freeCameraControlsController->cubeCursorPositionVector().sharedPointer();
    auto position = DrovikUtils::getObjectPosition(cursorCube);
    position->x = cell->x;
    position->y = cell->y;
    position->z = cell->z;
    const VoxmereScene::Camera view = freeCameraControlsController->view();
    // The orbit view aims where the pointer is, and without a target the cursor is as far along its line as it is
    // ahead of the fly view.
    const auto sight = pointerIsFree() ? orbitCameraControlsController->pointerRay()
                                       : VoxmereScene::Camera::Ray { view.position, view.front() };
    const glm::vec3 from = sight.from;
    const glm::vec3 front = sight.direction;
    if (pointerIsFree()) {
        const glm::vec3 ahead = from + OrbitCameraControlsController::pivotAhead * front;
        position->x = std::trunc(ahead.x);
        position->y = std::trunc(ahead.y);
        position->z = std::trunc(ahead.z);
    }
    if (const auto aimed
        = aimAndColorEntry->aim(tools.aiming || pointerIsFree(), sceneEditor->scene(), { from.x, from.y, from.z },
                                { front.x, front.y, front.z }, GroundGrid::planeHeight(sceneEditor->scene()))) {
        position->x = static_cast<float>(aimed->x);
        position->y = static_cast<float>(aimed->y);
        position->z = static_cast<float>(aimed->z);
    }
    if (viewAids) {
        viewAids->aimMark->show(aimAndColorEntry->target);
    }
}

// The marked box, or else a brush larger than a cell round the cursor, whose extent the box's outline draws.
std::optional<VoxmereEditing::Box> EditorController::shownBox() const
{
    if (auto box = tools.boxes.box(cursorCell())) {
        return box;
    }
    if (tools.brushSize > 1) {
        return VoxmereEditing::brushBox(cursorCell(), tools.brushSize);
    }
    return std::nullopt;
}

// The casts cut toward zero: 2.9 gives 2 and -0.5 gives 0. showWhatAClickWillDo and statusText use
// the same casts, so what is shown and what a click changes agree on the cell.
VoxmereScene::Cell EditorController::cursorCell() const
{
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    return { static_cast<int>(cursor->x), static_cast<int>(cursor->y), static_cast<int>(cursor->z) };
}

std::vector<VoxmereScene::SceneChange> EditorController::withKeptColors(std::vector<VoxmereScene::SceneChange> step)
{
    return settings.delegate ? settings.delegate->editorControllerKeptColors(shared_from_this(), std::move(step))
                             : step;
}

std::string EditorController::placeNewModel(std::string name, const std::vector<VoxmereScene::Cube>& cubes)
{
    const VoxmereScene::Cell cursor = cursorCell();
    std::vector<VoxmereScene::SceneChange> step;
    step.reserve(cubes.size());
    for (const auto& cube : cubes) {
        const std::int64_t x = std::int64_t { cursor.x } + cube.cell.x;
        const std::int64_t y = std::int64_t { cursor.y } + cube.cell.y;
        const std::int64_t z = std::int64_t { cursor.z } + cube.cell.z;
        if (std::max({ std::abs(x), std::abs(y), std::abs(z) }) > VoxmereScene::cellLimit) {
            return "it would reach beyond cell " + std::to_string(VoxmereScene::cellLimit);
        }
        step.push_back({ { static_cast<int>(x), static_cast<int>(y), static_cast<int>(z) }, std::nullopt, cube.color });
    }
    const auto model = sceneEditor->scene().freeModelId();
    if (!model) {
        return "a scene holds at most 65536 models";
    }
    // The model is a step of its own before its cubes', so that undo takes back the cubes and then the model.
    sceneEditor->applyModels(
        { { sceneEditor->scene().models().size(), std::nullopt,
            VoxmereScene::Model { .id = *model, .name = std::move(name), .translation = cursor } } });
    for (auto& change : step) {
        change.model = *model;
    }
    sceneEditor->apply(withKeptColors(std::move(step)));
    return "";
}

VoxmereEditing::ToolContext EditorController::toolContext()
{
    VoxmereEditing::ToolContext context(sceneEditor->scene(), cursorCell());
    if (tools.aiming || pointerIsFree()) {
        context.actedOn = aimAndColorEntry->target ? aimAndColorEntry->target->cube : std::nullopt;
        if (context.actedOn) {
            context.aimedFront = aimAndColorEntry->target->freeCell;
        }
    }
    context.model = tools.model;
    const glm::vec3 front = freeCameraControlsController->view().front();
    context.viewDirection = { front.x, front.y, front.z };
    context.color = cursorColor();
    context.box = tools.boxes.box(context.cursor);
    context.mirror = tools.boxes.mirror();
    context.keptColors
        = [this](std::vector<VoxmereScene::SceneChange> step) { return withKeptColors(std::move(step)); };
    return context;
}

bool EditorController::runTool(const VoxmereEditing::ToolTable::Row& row, const VoxmereEditing::ToolContext& context)
{
    using VoxmereEditing::ToolRequest;
    const auto outcome = VoxmereEditing::ToolTable::run(row, context, tools);
    if (!outcome.refusal.empty()) {
        std::cout << outcome.refusal << std::endl;
        return true;
    }
    if (!outcome.line.empty()) {
        std::cout << outcome.line << std::endl;
    }
    if (outcome.edits) {
        sceneEditor->apply(outcome.step);
        return true;
    }
    if (!outcome.modelStep.empty()) {
        sceneEditor->applyModels(outcome.modelStep);
        return false;
    }
    // Left Ctrl sinks the camera from the frame it goes down, and a person presses it a few frames before the Z or
    // Y of an undo or redo: the chord takes that sink back, so the view stays where it was when Ctrl went down.
    if ((outcome.request == ToolRequest::undo || outcome.request == ToolRequest::redo)
        && freeCameraControlsController->sink > 0) {
        freeCameraControlsController->translateByRotation(0, freeCameraControlsController->sink, 0);
        freeCameraControlsController->sink = 0;
    }
    switch (outcome.request) {
    case ToolRequest::undo:
        undo();
        break;
    case ToolRequest::redo:
        redo();
        break;
    case ToolRequest::toggleGrid:
    case ToolRequest::help:
        if (viewAids) {
            outcome.request == ToolRequest::help ? viewAids->openHelp() : viewAids->toggleGrid();
        }
        break;
    case ToolRequest::picture:
    case ToolRequest::pictureWithViewAids:
        picturePending = outcome.request;
        break;
    case ToolRequest::toggleCornerShading:
        // A run that does not shade corners at all draws them alike whatever the meshes say.
        if (settings.renderSettings.shadesCorners) {
            chunkMeshes->toggleCornerShading();
        }
        break;
    case ToolRequest::toggleCubeEdges:
        drawsCubeEdges = !drawsCubeEdges;
        renderer->drawCubeEdges(drawsCubeEdges);
        break;
    case ToolRequest::toggleFullScreen:
        renderer->toggleFullScreen();
        break;
    case ToolRequest::openColorEntry:
        // The entry takes the hint's place under the status line.
        if (viewAids && viewAids->controlsHelp) {
            viewAids->controlsHelp->dropHint();
        }
        aimAndColorEntry->openEntry();
        break;
    case ToolRequest::colorChanged:
        applyCursorColor();
        break;
    case ToolRequest::togglePanels:
        if (panels) {
            // They are the orbit view's, where the pointer is free: in the fly view F3 goes there.
            panelsHidden = pointerIsFree() && !panelsHidden;
            if (!pointerIsFree()) {
                orbitCameraControlsController->turnOn(true);
            }
            std::cout << (panelsHidden ? "Panels hidden" : "Panels shown") << std::endl;
        }
        break;
    case ToolRequest::none:
        break;
    }
    return false;
}

std::string EditorController::statusText()
{
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    const auto cubes = sceneEditor->scene().size();
    std::ostringstream text;
    text << "Cell " << static_cast<int>(cursor->x) << "," << static_cast<int>(cursor->y) << ","
         << static_cast<int>(cursor->z);
    if (const auto model = VoxmereEditing::CurrentModel::statusText(sceneEditor->scene(), tools.model);
        !model.empty()) {
        text << "  \u00b7  " << model;
    }
    if (const auto boxes = tools.boxes.statusText(cursorCell()); !boxes.empty()) {
        text << "  \u00b7  " << boxes;
    }
    if (tools.brushSize != 1) {
        text << "  \u00b7  brush " << tools.brushSize;
    }
    if (tools.lifted) {
        text << "  \u00b7  " << tools.lifted->statusText();
    }
    text << "  \u00b7  " << cubes << (cubes == 1 ? " cube" : " cubes") << "  \u00b7  ";
    if (const std::string warning = settings.quitGuard ? settings.quitGuard->warning() : ""; !warning.empty()) {
        text << warning;
    } else if (settings.sceneFile) {
        auto state = settings.sceneFile->saveState();
        if (const std::string note
            = settings.delegate ? settings.delegate->editorControllerColorNote(shared_from_this()) : "";
            !note.empty()) {
            state.note += (state.note.empty() ? "" : "; ") + note;
        }
        text << StatusLine::keptText(settings.sceneFile->savePath(), state);
    } else {
        text << "not saved: no scene file";
    }
    if (tools.aiming) {
        text << "  \u00b7  aim";
    }
    if (pointerIsFree()) {
        text << "  \u00b7  orbit";
    }
    return text.str();
}

void EditorController::showWhatAClickWillDo()
{
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    const bool cellTaken = sceneEditor->scene().contains(
        { static_cast<int>(cursor->x), static_cast<int>(cursor->y), static_cast<int>(cursor->z) });
    cursorLook->show(cellTaken, cursorColor());
}

void EditorController::handleTouches()
{
    auto touch = std::static_pointer_cast<DrovikTouch>(inputController->touches->objectAtIndex(0));
    std::cout << "nowTouch:" << std::endl << touch->x << std::endl << touch->y << std::endl;
    // Acts once per touch, as pressedTouch stays set until all fingers are lifted. The cube takes
    // the current colour and the next touch gets the following one, hence the order of the two
    // calls. This way of placing does not print the scene.
    if (!pressedTouch && isInButtonArea(*touch)) {
        pressedTouch = touch;
        toggleCubeAtCursor(false);
        changeColorForward();
    }
    // The use key or mouse button may be let go while a finger is down. handleUseKeyAndButton is
    // not called then, so the waiting placement is finished here.
    if (placementPending && !inputController->useKeyPressed && !inputController->shootKeyPressed) {
        placeAtCursor();
    }
}

void EditorController::handleUseKeyAndButton()
{
    if (inputController->useKeyPressed || inputController->shootKeyPressed) {
        std::cout << "Use key pressed" << std::endl;
        // The cube under the pointer as the button goes down: the Ctrl held sinks the camera meanwhile.
        if (!placementPending && pointerIsFree() && inputController->leftButtonHeld && inputController->controlHeld) {
            removalPending = aimAndColorEntry->target ? aimAndColorEntry->target->cube : std::nullopt;
            removalByClick = true;
        }
        placementPending = true;
    } else if (placementPending) {
        placeAtCursor();
    }
}

// The use key or the mouse button has just been released.
void EditorController::placeAtCursor()
{
    if (removalByClick) {
        removeUnderPointer();
    } else {
        toggleCubeAtCursor(true);
    }
    placementPending = false;
    removalByClick = false;
    removalPending.reset();
}

// The cube that was under the pointer alone, box or not; the Ctrl of the click sank the camera, which goes back.
void EditorController::removeUnderPointer()
{
    freeCameraControlsController->translateByRotation(0, freeCameraControlsController->sink, 0);
    freeCameraControlsController->sink = 0;
    auto context = toolContext();
    context.box.reset();
    context.actedOn = removalPending;
    runTool(*VoxmereEditing::ToolTable::forKey("x"), context);
}

void EditorController::toggleCubeAtCursor(bool printsScene)
{
    stepPrintsScene = printsScene;
    runTool(VoxmereEditing::ToolTable::placement(), toolContext());
    stepPrintsScene = true;
}

void EditorController::handleShortcuts()
{
    std::optional<VoxmereEditing::ToolContext> context;
    for (const auto& key : inputController->shortcuts) {
        if (key == "F2") {
            orbitCameraControlsController->toggle();
            cameraKept = true;
            continue;
        }
        if (orbitCameraControlsController->takeKey(key, sceneEditor->scene())) {
            cameraKept = true;
            continue;
        }
        const auto* row = VoxmereEditing::ToolTable::forKey(key);
        if (!row) {
            continue;
        }
        if (!context) {
            context.emplace(toolContext());
        }
        context->key = key;
        if (!runTool(*row, *context)) {
            context.reset();
        }
    }
    for (const auto& key : inputController->heldShortcuts) {
        const auto* row = VoxmereEditing::ToolTable::forKey(key);
        const bool wentDownNow = std::find(inputController->shortcuts.begin(), inputController->shortcuts.end(), key)
                                 != inputController->shortcuts.end();
        if (row && row->repeatsWhileHeld && !wentDownNow) {
            auto again = toolContext();
            again.key = key;
            runTool(*row, again);
        }
    }
    // While cubes are lifted, Escape only puts them back.
    if (tools.lifted && inputController->exitKeyPressed && !inputController->windowCloseRequested) {
        inputController->exitKeyPressed = false;
        tools.lifted.reset();
        std::cout << "Put back" << std::endl;
    }
    boxViewAids->dropMarkOnEscape(*inputController, tools.boxes);
}

void EditorController::askPanels()
{
    if (!panels) {
        return;
    }
    panels->show(pointerIsFree() && !panelsHidden);
    const auto status = statusText();
    const Panels::View view { status, tools, std::vector(cursorColors().begin(), cursorColors().end()), *sceneEditor,
                              scenePalette->colors() };
    const auto asked = panels->build(view);
    inputController->shortcuts.insert(inputController->shortcuts.end(), asked.keys.begin(), asked.keys.end());
    if (asked.color) {
        std::cout << "Panel color " << Panels::hexText(*asked.color) << std::endl;
        tools.colors.take(*asked.color);
        applyCursorColor();
    }
    if (asked.open) {
        SceneFileOpener::open(*this, *asked.open, std::cout, std::cerr);
    }
}

// While the colour entry is open the input controller types every key into it; the entry says when it closes.
void EditorController::typeIntoColorEntry()
{
    if (aimAndColorEntry->type(inputController->typedText, tools.colors)) {
        applyCursorColor();
    }
    inputController->textEntryOpen = aimAndColorEntry->entry.isOpen();
}

void EditorController::undo()
{
    if (const auto models = sceneEditor->nextUndoModels()) {
        std::cout << modelStepText(*models, true) << std::endl;
        sceneEditor->undo();
    } else if (const auto step = sceneEditor->nextUndo()) {
        std::cout << stepText(*step, true) << std::endl;
        sceneEditor->undo();
    } else {
        std::cout << "Nothing to undo" << std::endl;
    }
}

void EditorController::redo()
{
    if (const auto models = sceneEditor->nextRedoModels()) {
        std::cout << modelStepText(*models, false) << std::endl;
        sceneEditor->redo();
    } else if (const auto step = sceneEditor->nextRedo()) {
        std::cout << stepText(*step, false) << std::endl;
        sceneEditor->redo();
    } else {
        std::cout << "Nothing to redo" << std::endl;
    }
}

void EditorController::render()
{
    liftedCubesView.show(tools.lifted, cursorCell(), *chunkMeshes, *renderer);
    chunkMeshes->show(sceneEditor->scene(), *renderer);
    if (!picturePending) {
        renderer->render(gameData);
        return;
    }
    const bool withViewAids = *picturePending == VoxmereEditing::ToolRequest::pictureWithViewAids;
    picturePending.reset();
    // The picture shows the work, not the tools: the cursor and its outlines leave the scene for this frame, and
    // unless asked for, so does everything else that is no placed cube: the grid, the strip, the texts, the box.
    std::vector<std::shared_ptr<VostrelCore::Object>> tools = { cursorCube };
    const auto aimMark = viewAids ? viewAids->aimMark->shown : nullptr;
    for (const auto& outline : { cursorLook->cage.object, cursorLook->edges.object, aimMark }) {
        if (outline) {
            tools.push_back(outline);
        }
    }
    if (!withViewAids) {
        static const std::string cubeClass = "Cube";
        for (const auto& object : objectsContext->orderedObjects()) {
            const auto objectClass = object->getClassIdentifier();
            const bool cube = objectClass && *objectClass == cubeClass;
            if (object != camera && !cube && std::find(tools.begin(), tools.end(), object) == tools.end()) {
                tools.push_back(object);
            }
        }
    }
    for (const auto& tool : tools) {
        objectsContext->removeObject(tool);
    }
    const bool hidesPanels = panels && panels->isVisible() && !withViewAids;
    if (hidesPanels) {
        panels->show(false);
    }
    renderer->keepNextFrameAsShown();
    renderer->render(gameData);
    savePicture();
    if (hidesPanels) {
        panels->show(true);
    }
    for (const auto& tool : tools) {
        objectsContext->addObject(tool);
    }
}

// A picture that cannot be saved is reported and the editing goes on.
void EditorController::savePicture()
{
    try {
        // Without given picture files, a place under the current folder is chosen at the first
        // picture and kept for the later ones.
        if (!settings.pictureFiles) {
            settings.pictureFiles = std::make_shared<PictureFiles>(std::filesystem::current_path() / "voxmere");
        }
        const auto path = settings.pictureFiles->save(renderer->takeScreenshot());
        std::cout << "Picture saved to " << path.string() << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
}

void EditorController::changeColorForward()
{
    std::cout << "Change color forward" << std::endl;
    tools.colors.step(1);
    applyCursorColor();
}

void EditorController::changeColorBackward()
{
    std::cout << "Change color backward" << std::endl;
    tools.colors.step(-1);
    applyCursorColor();
}

void EditorController::applyCursorColor()
{
    const VoxmereScene::Color& color = cursorColor();
    auto material = DrovikUtils::getObjectSurfaceMaterial(cursorCube)->material;
    SDL_Surface* surface = material->surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.red, color.green, color.blue));
    material->needsTextureUpdate = true;
}

void EditorController::removeOrAddCubeAt(int x, int y, int z, int red, int green, int blue)
{
    const VoxmereScene::Cell cell { x, y, z };
    const bool taken = sceneEditor->scene().contains(cell);
    // Loading before the first step is drawn and written as any other.
    if (sceneEditor->followers.empty()) {
        followTheScene();
    }
    sceneEditor->load({ { cell, std::nullopt,
                          taken ? std::nullopt
                                : std::optional(VoxmereScene::Color { static_cast<std::uint8_t>(red),
                                                                      static_cast<std::uint8_t>(green),
                                                                      static_cast<std::uint8_t>(blue) }) } });
}

// A repaint draws the cell anew; the scene keeps its place in the order, which is what the scene text follows.
void EditorController::writeChangeLines(const VoxmereScene::SceneChange& change)
{
    const bool repaint = change.before && change.after;
    if (!repaint) {
        std::cout << changeLine << std::endl;
    }
    if (!objectsContext) {
        VostrelCore::Utils::throwRuntimeException("objectsContext is null");
    }
    if (!repaint) {
        std::cout << controllerChangeLine << std::endl;
    }
    if (change.before && !change.after) {
        std::cout << removedLine << std::endl;
    } else if (change.after && !repaint) {
        std::cout << addedLine << std::endl;
    }
}

// The lines of all the cubes go out at once, in the order that one change after another would write them.
void EditorController::writeWholeSceneLines(std::size_t count, bool placing)
{
    if (count == 0) {
        return;
    }
    if (!objectsContext) {
        VostrelCore::Utils::throwRuntimeException("objectsContext is null");
    }
    writeRepeated(std::cout,
                  std::string(changeLine) + "\n" + controllerChangeLine + "\n" + (placing ? addedLine : removedLine)
                      + "\n",
                  count);
}

void EditorController::sceneDidTake(const VoxmereScene::Scene&, const std::vector<VoxmereScene::SceneChange>& taken,
                                    Taking taking)
{
    for (const auto& change : taken) {
        writeChangeLines(change);
    }
    // Before the delegate hears the step, so that its save holds the camera too.
    if (taking == Taking::step) {
        keepCamera(false);
    }
    if (taking == Taking::step && stepPrintsScene) {
        sceneSerializer->serialize();
    }
}

void EditorController::sceneWasReplaced(const VoxmereScene::Scene& scene)
{
    tools.model = scene.models().front().id;
    writeWholeSceneLines(scene.size(), true);
}

void EditorController::sceneDidTakeModels(const VoxmereScene::Scene& scene,
                                          const std::vector<VoxmereScene::ModelChange>& taken)
{
    for (const auto& change : taken) {
        if (!change.after && change.before->id == tools.model) {
            tools.model = scene.models()[change.position == 0 ? 0 : change.position - 1].id;
        }
    }
}

// The camera's controller moves the camera itself; the context still has to be told so that the
// new view is taken up.
void EditorController::freeCameraControlsControllerDidFinish(std::shared_ptr<FreeCameraControlsController>)
{
    objectsContext->updateObject(camera);
}

} // namespace Voxmere
