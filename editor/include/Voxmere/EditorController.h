#pragma once

#include <Voxmere/ChunkMeshes.h>
#include <Voxmere/EditorControllerDelegate.h>
#include <Voxmere/EditorSettings.h>
#include <Voxmere/FreeCameraControlsController.h>
#include <Voxmere/FreeCameraControlsControllerDelegate.h>
#include <Voxmere/LiftedCubesView.h>
#include <Voxmere/OrbitCameraControlsController.h>
#include <Voxmere/PictureFiles.h>
#include <Voxmere/TestRunner.h>
#include <Voxmere/UnsavedQuitGuard.h>

#include <VoxmereEditing/SceneEditor.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolState.h>
#include <VoxmereEditing/ToolTable.h>

#include <VoxmereScene/Color.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <VoxmereStorage/SceneFile.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikTouch.h>
#include <VostrelEngineGameToolkit/GameController.h>

#include <VostrelCore/Object.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Voxmere {

class AimAndColorEntry;
class BoxViewAids;
class CursorLook;
class Panels;
class ScenePalette;
class SceneSerializer;
class ViewAids;

// The editor's game controller. On its first step it builds the camera, the camera controls, the palette,
// the cursor cube and the scene given as text; then every step moves the cursor to the cell in front of
// the camera, applies the wheel to the colour, places or removes a cube when the use key or the mouse
// button is released or the on-screen button is touched, undoes and redoes on the shortcuts, shows the controls
// on F1, renders (saving the frame without the cursor as a picture when asked), and lets the camera controls
// run. Every edit is a step of its scene editor, which the drawn cubes, the kept scene text, the view aids and
// the delegate follow; the controller itself follows it to write each change's lines and the scene line.
// Must be created through std::make_shared.
class EditorController : public VostrelEngine::GameToolkit::GameController,
                         public std::enable_shared_from_this<EditorController>,
                         public FreeCameraControlsControllerDelegate,
                         public VoxmereScene::SceneFollower {
public:
    EditorController();

    // Takes what the run gives the editor; once, before the first step, after which it is an error.
    void configure(EditorSettings given);
    // As configured: how the run draws, and where its scene is kept (null when nowhere).
    const Pelmo::RenderSettings& renderSettingsInUse() const { return settings.renderSettings; }
    const std::shared_ptr<VoxmereStorage::SceneFile>& sceneFileInUse() const { return settings.sceneFile; }
    // Null without a scene file, and before the first step.
    const std::shared_ptr<UnsavedQuitGuard>& quitGuardInUse() const { return settings.quitGuard; }
    // The scene read from its file until the first step opens it; none after, and when there was none.
    const std::optional<VoxmereScene::Scene>& sceneToOpen() const { return settings.openedScene; }
    void step() override;
    // Removes the cube of the cell, or places a new one of that colour when the cell is free, as part of the
    // scene as opened: loading goes through here, and the history records none of it.
    void removeOrAddCubeAt(int x, int y, int z, int red, int green, int blue);
    // After the first step, the scene's part of the settings (openedScene, openedSceneWhole, delegate,
    // sceneFile, pictureFiles) replaces the scene being edited: its drawn cubes go, the history starts afresh
    // and a quit guard is made for the file.
    void reopenScene(EditorSettings scene);
    // A new model of the cubes after the others, named name, moved so that their cell (0, 0, 0) stands at the
    // cursor, which is its translation; one step of the history, with the colours kept as the scene file keeps
    // them. A cell that a cube fills already keeps it. The reason when refused, as when a cube would stand
    // beyond the cells the editor places; empty when placed.
    std::string placeNewModel(std::string name, const std::vector<VoxmereScene::Cube>& cubes);
    // Announces the camera's new position and rotation to the scene.
    void freeCameraControlsControllerDidFinish(std::shared_ptr<FreeCameraControlsController> controller) override;
    // Writes the lines of each change as it is drawn, and for a step the scene line (but for a touch's).
    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& taken,
                      Taking taking) override;
    // Writes the lines of every cube of the scene as placed.
    void sceneWasReplaced(const VoxmereScene::Scene& scene) override;
    // A current model that a step took away gives its place to the model before it.
    void sceneDidTakeModels(const VoxmereScene::Scene& scene,
                            const std::vector<VoxmereScene::ModelChange>& taken) override;

    // Null in an interactive run. From the settings.
    std::shared_ptr<TestRunner> testRunner;
    // Scene JSON loaded on the first step; null when there is none. From the settings.
    std::shared_ptr<std::string> serializedScene;
    // The use key or the mouse button is down and has not been released yet.
    bool placementPending = false;
    // The pending press is a Ctrl and left click of the orbit view, which removes the cube that was under the
    // pointer as it went down (none over the ground or nothing).
    bool removalByClick = false;
    std::optional<VoxmereScene::Cell> removalPending;
    // The pointer is free and shown (the orbit view), not held to turn the view: what is drawn over the scene may
    // take its clicks.
    bool pointerIsFree() const { return orbitCameraControlsController && orbitCameraControlsController->isOn(); }

    // Set on the first step.
    std::shared_ptr<SceneSerializer> sceneSerializer;
    // An ordinary cube object, drawn apart from the scene's cubes, so placing never removes it.
    std::shared_ptr<VostrelCore::Object> cursorCube;
    std::shared_ptr<VostrelCore::Object> camera;
    std::shared_ptr<FreeCameraControlsController> freeCameraControlsController;
    // The orbit view's controls (F2); set on the first step.
    std::shared_ptr<OrbitCameraControlsController> orbitCameraControlsController;
    std::shared_ptr<DrovikInputController> inputController;
    bool initialized = false;
    // The touch that pressed the on-screen button; null when no touch is active.
    std::shared_ptr<DrovikTouch> pressedTouch;
    // The scene and the user's steps since it was opened, for undo and redo; loading records nothing.
    std::shared_ptr<VoxmereEditing::SceneEditor> sceneEditor;
    // Shows over the cursor whether a click places or removes; set on the first step.
    std::shared_ptr<CursorLook> cursorLook;
    // F12 or Shift+F12 was pressed: this frame is drawn without the cursor (and for F12 without the view aids)
    // and saved.
    std::optional<VoxmereEditing::ToolRequest> picturePending;
    // F4 turns them on and off.
    bool drawsCubeEdges = false;
    // Runs that show them only: the grid (G shows and hides it), the palette strip, the status line with the
    // cursor's cell, the number of cubes and where the scene is kept, and the controls (F1) with their hint.
    std::shared_ptr<ViewAids> viewAids;
    // The face aimed at and the typed colour's entry; set on the first step.
    std::shared_ptr<AimAndColorEntry> aimAndColorEntry;
    // The marked box and the mirror drawn, and Escape dropping the mark; set on the first step, drawn in
    // interactive runs only.
    std::shared_ptr<BoxViewAids> boxViewAids;
    // Interactive runs with the real window only: the panels over the scene (F3), with the scene's colours.
    std::shared_ptr<Panels> panels;
    std::shared_ptr<ScenePalette> scenePalette;
    // F3 hid the panels of the orbit view; the fly view shows none.
    bool panelsHidden = false;
    // What the tools keep between keys: the box, the copy, the mirror, the current colour, the aim.
    VoxmereEditing::ToolState tools;

    // The current colour, used for the cursor's look and every new cube, and the palette entry the wheel steps
    // from.
    const VoxmereScene::Color& cursorColor() const { return tools.colors.current(); }
    int cursorColorIndex() const { return static_cast<int>(tools.colors.paletteIndex()); }
    static const auto& cursorColors() { return VoxmereEditing::ColorChoice::palette; }

private:
    // As configured, apart from testRunner and serializedScene, which the members above hold. When none was
    // given, the quit guard is made on the first step and the picture files by the first picture.
    EditorSettings settings;

    void initialize();
    // Loads the opened scene or the scene text, and tells the delegate how it went.
    void loadScene();
    void openKeptCamera();
    // Tells the delegate where the camera is, for the next save or, quitting, a save of its own.
    void keepCamera(bool quitting);
    void moveCursorToCameraFront();
    VoxmereScene::Cell cursorCell() const;
    std::optional<VoxmereEditing::Box> shownBox() const;
    void showWhatAClickWillDo();
    std::string statusText();
    // What the tools see: made for a frame's first tool, and again after a tool that changed it (a box marked, a
    // colour chosen).
    VoxmereEditing::ToolContext toolContext();
    // Runs the row's tool through the table and applies its step; false when the tool changed what the tools
    // see, so that the context is made anew.
    bool runTool(const VoxmereEditing::ToolTable::Row& row, const VoxmereEditing::ToolContext& context);
    // The colours of the step as the delegate keeps them.
    std::vector<VoxmereScene::SceneChange> withKeptColors(std::vector<VoxmereScene::SceneChange> step);
    void handleTouches();
    void handleUseKeyAndButton();
    void placeAtCursor();
    void removeUnderPointer();
    // Makes the step of the user's; a touch's prints no scene line.
    void toggleCubeAtCursor(bool printsScene);
    void handleShortcuts();
    void typeIntoColorEntry();
    // The panels' buttons press their keys before this frame's keys are read; a colour clicked is taken.
    void askPanels();
    void holdBackQuitWhileNotSaved();
    void undo();
    void redo();
    // The scene editor's followers, in the order they hear a change: the drawing, the kept text, this
    // controller, the view aids and the delegate.
    void followTheScene();
    // The lines that drawing a change writes.
    void writeChangeLines(const VoxmereScene::SceneChange& change);
    // The lines of count cubes drawn as placed, or taken away, as one change a cube would write them.
    void writeWholeSceneLines(std::size_t count, bool placing);
    void render();
    void savePicture();
    void changeColorForward();
    void changeColorBackward();
    void applyCursorColor();

    // The step being made prints the scene line.
    bool stepPrintsScene = true;
    // The scene's file keeps the camera: it held one, or the orbit view or a framing key was used. A file only
    // ever flown through is written as it always was, the fly view starting where it always does.
    bool cameraKept = false;
    // The placed cubes by model and chunk.
    std::shared_ptr<ChunkMeshes> chunkMeshes;
    // The lifted cubes where they would land.
    LiftedCubesView liftedCubesView;
};

} // namespace Voxmere
