#pragma once

#include <Voxmere/EditorControllerDelegate.h>

#include <VoxmereStorage/SceneFile.h>

#include <VoxmereScene/Scene.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Voxmere {

// Keeps the editor's scene in its file, in the format the file's extension names (the editor's JSON text
// for a name that names no format of scene files). Reads the file's scene when made; then saves after every
// change, with what the file held besides its scene (the other members of a scene text) as it was. The
// file's bytes are made on the saving thread from a copy of the scene of its own, which takes each step's
// changes, so that a step costs the editor only as much as its changes. A file that cannot be read whole, or
// only with cubes or other parts left out, is never written over: the saves go to a recovered sibling, as
// for any scene file.
class SceneAutosave : public EditorControllerDelegate {
public:
    // The editor's scene file at path. A regular file that cannot be a file of its format (far too large, or
    // starting as none does) is refused before it is read, and kept as it is.
    static std::shared_ptr<VoxmereStorage::SceneFile> openFile(const std::filesystem::path& path);
    // The reading of a file's scene, made ahead of its autosave (on a thread of its own, or to look at a file
    // before the editor lets go of its own).
    struct Reading;
    // The reading of the file at path as it is now, when it holds a scene that its autosave would open (see
    // heldScene); none otherwise. Screened and read in its format without taking its lock or saying anything.
    static std::shared_ptr<Reading> readHeldScene(const std::filesystem::path& path);
    // Begins to read the file's scene in its format, so that the reading goes on while the window opens. What
    // the reader writes as it reads is kept for the autosave made with the reading, which writes it as its own.
    static std::shared_ptr<Reading>
    beginReading(const VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile>& sceneFile);

    // What reading refuses or leaves out is said on standard output. The file is read here, or taken from the
    // reading made ahead for it, when given and made of the text the file holds now.
    explicit SceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile,
                           std::shared_ptr<Reading> reading = nullptr);

    // The file's scene for the editor to open, handed over once; none when there is no file yet, it could not
    // be read or its reading was refused.
    std::optional<VoxmereScene::Scene> takeOpenedScene();
    // The opened scene is the file's, whole and as written.
    bool openedWhole() const { return readWhole; }
    // The file held a scene: one read whole, or one read in part with cubes in it.
    bool heldScene() const { return sceneHeld; }

    void editorControllerDidLoadScene(std::shared_ptr<EditorController> controller, bool takenAsWritten) override;
    // When the format cannot hold every colour (more than a .vox palette holds), what its writer notes is said
    // on standard output by the first save that notes it, and by any later one that notes something else.
    // Each step is saved; loading is what the file holds already.
    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& applied,
                      Taking taking) override;
    void sceneDidTakeModels(const VoxmereScene::Scene& scene,
                            const std::vector<VoxmereScene::ModelChange>& taken) override;

    // For a format with a palette: while the palette is full, a colour not in it is kept as the nearest
    // palette colour, so that the cube is drawn as it is saved. Costs as much as the palette, not the scene.
    std::vector<VoxmereScene::SceneChange>
    editorControllerKeptColors(std::shared_ptr<EditorController> controller,
                               std::vector<VoxmereScene::SceneChange> step) override;
    // "palette full: nearest colour used" once a colour was kept as another, while the palette stays full.
    std::string editorControllerColorNote(std::shared_ptr<EditorController> controller) override;
    // The scene text's camera member as read; none for other formats, or a member of another shape.
    std::optional<std::string> editorControllerKeptCamera(std::shared_ptr<EditorController> controller) override;
    // Goes into the scene text's camera member (a member of another shape stays as it was, and a .vox file keeps
    // none). Quitting saves it when it moved, but only into a file that is there and saved to in place.
    void editorControllerKeepCamera(std::shared_ptr<EditorController> controller, const std::string& camera,
                                    bool quitting) override;

    VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile;

private:
    // The copy of the scene that the saves are made from, shared with the saves still waiting.
    struct Saved;

    std::optional<VoxmereScene::Scene> read(Reading& reading);

    void countColors(const VoxmereScene::SceneChange& change);
    // Writes the scene as the changes taken so far leave it, once the file is next saved.
    void save();

    bool readWhole = true;
    bool sceneHeld = false;
    // For a format with a palette: the cubes of each colour of the editor's scene.
    std::map<VoxmereScene::Color, std::size_t> colorUses;
    bool nearestColorUsed = false;
    // The file is a scene text whose camera member, if any, is the editor's.
    bool cameraOwned = false;
    // Quitting asked for the camera's save once already.
    bool quitSaveAsked = false;
    std::optional<VoxmereScene::Scene> opened;
    std::shared_ptr<Saved> saved;
};

} // namespace Voxmere
