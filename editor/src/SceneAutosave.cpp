#include <Voxmere/SceneAutosave.h>

#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <iostream>
#include <stdexcept>
#include <utility>

namespace Voxmere {

SceneAutosave::SceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile)
    : sceneFile(std::move(sceneFile))
    , saved(std::make_shared<Saved>())
{
    const VoxmereFormats::SceneFormat* format
        = VoxmereFormats::SceneFormat::of(this->sceneFile.sharedPointer()->path());
    saved->vox = format && format->extension == ".vox";
    opened = read();
    if (opened) {
        saved->scene = *opened;
    }
}

std::optional<VoxmereScene::Scene> SceneAutosave::read()
{
    const auto file = sceneFile.sharedPointer();
    const auto bytes = file->text();
    if (!bytes) {
        return std::nullopt;
    }
    if (!saved->vox) {
        auto reading = VoxmereFormats::JsonSceneReader(std::cout).read(*bytes);
        readWhole = reading.unchanged();
        return std::move(reading.scene);
    }
    try {
        auto reading = VoxmereFormats::VoxReader::read(*bytes);
        for (const std::string& note : reading.notes) {
            std::cout << "Scene file " << file->path().string() << ": " << note << std::endl;
        }
        readWhole = reading.unchanged();
        return std::move(reading.scene);
    } catch (const std::runtime_error& error) {
        std::cout << "Scene file " << file->path().string() << ": " << error.what() << std::endl;
        // The editor loads nothing, so it will not say how the load went.
        readWhole = false;
        file->textLoaded(false);
        return std::nullopt;
    }
}

std::optional<VoxmereScene::Scene> SceneAutosave::takeOpenedScene() { return std::exchange(opened, std::nullopt); }

void SceneAutosave::editorControllerDidLoadScene(std::shared_ptr<EditorController>, bool takenAsWritten)
{
    sceneFile.sharedPointer()->textLoaded(takenAsWritten && readWhole);
}

void SceneAutosave::editorControllerDidChangeScene(std::shared_ptr<EditorController>, const VoxmereScene::Scene& scene,
                                                   const std::vector<VoxmereScene::SceneChange>& applied)
{
    {
        std::lock_guard guard(saved->mutex);
        for (const auto& change : applied) {
            // A cube placed takes the place in the order that the editor's scene gave it, which is where an
            // undone removal puts it back.
            const bool placed = change.after && !change.before;
            saved->pending.push_back({ change, placed ? scene.orderOf(change.cell).value_or(0) : 0 });
        }
    }
    const auto file = sceneFile.sharedPointer();
    // Every save takes all the changes waiting, so a save that a newer one replaces loses none.
    file->saveMadeBy([saved = saved, savePath = file->savePath().string()] { return saved->bytes(savePath); });
}

std::string SceneAutosave::Saved::bytes(const std::string& savePath)
{
    std::vector<RecordedChange> changes;
    {
        std::lock_guard guard(mutex);
        changes.swap(pending);
    }
    for (const auto& [change, order] : changes) {
        const auto& [cell, before, after] = change;
        if (!after) {
            scene.remove(cell);
        } else if (scene.contains(cell)) {
            scene.repaint(cell, *after);
        } else if (!scene.place({ cell, *after }, order)) {
            scene.place({ cell, *after });
        }
    }
    if (!vox) {
        return VoxmereFormats::JsonSceneWriter::write(scene) + "\n";
    }
    auto writing = VoxmereFormats::VoxWriter::write(scene);
    const std::string note = writing.notes.empty() ? "" : writing.notes.front();
    if (note != lastNote && !note.empty()) {
        // One write, so that the line is not cut by what the editor's thread writes meanwhile.
        std::cout << ("Scene file " + savePath + ": " + note + "\n") << std::flush;
    }
    lastNote = note;
    return std::move(writing.bytes);
}

} // namespace Voxmere
