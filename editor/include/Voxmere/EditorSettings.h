#pragma once

#include <Voxmere/EditorControllerDelegate.h>
#include <Voxmere/PictureFiles.h>
#include <Voxmere/TestRunner.h>
#include <Voxmere/UnsavedQuitGuard.h>
#include <Voxmere/renderSettingsForRun.h>

#include <VoxmereScene/Scene.h>

#include <VoxmereStorage/SceneFile.h>

#include <Pelmo/RenderSettings.h>

#include <memory>
#include <optional>
#include <string>

namespace Voxmere {

// What a run gives the editor, handed to it once before its first step. As made, it is an interactive run
// with an empty scene that is kept nowhere.
struct EditorSettings {
    // Null in an interactive run.
    std::shared_ptr<TestRunner> testRunner;
    // How the run draws; the view aids are made on the first step when it shows them.
    Pelmo::RenderSettings renderSettings = renderSettingsForRun(false, nullptr, nullptr);
    // Scene JSON loaded on the first step; null when there is none.
    std::shared_ptr<std::string> serializedScene;
    // A scene read from its file, opened on the first step instead of the text; none when there is none.
    std::optional<VoxmereScene::Scene> openedScene;
    // The opened scene is its file's, whole and as written.
    bool openedSceneWhole = true;
    // Told of the loaded scene and of every change; null when nothing keeps the scene.
    std::shared_ptr<EditorControllerDelegate> delegate;
    // Where the delegate keeps the scene, for the status line; null when nowhere.
    std::shared_ptr<VoxmereStorage::SceneFile> sceneFile;
    // Where pictures go; when none is given, the first picture makes voxmere-1.png, voxmere-2.png, ... in
    // the working folder.
    std::shared_ptr<PictureFiles> pictureFiles;
    // With a scene file: the first request to leave while a save fails keeps the scene in a fallback file.
    // Made on the first step, with the default fallback folder, unless given.
    std::shared_ptr<UnsavedQuitGuard> quitGuard;
};

} // namespace Voxmere
