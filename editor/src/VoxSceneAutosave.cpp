/*
 * Lets an editor that works on scene text open and save a file in another format: the bytes become
 * JSON on the way in, and JSON becomes bytes again after a change. readWhole carries the outcome
 * of the read from sceneText to the report of the load, so sceneText has to run before the editor
 * tells how its load went.
 */
#include <Voxmere/VoxSceneAutosave.h>

#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <iostream>
#include <stdexcept>

namespace Voxmere {

VoxSceneAutosave::VoxSceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile)
    : sceneFile(std::move(sceneFile))
{
}

std::shared_ptr<std::string> VoxSceneAutosave::sceneText()
{
    const auto file = sceneFile.sharedPointer();
    const auto bytes = file->text();
    if (!bytes) {
        return nullptr;
    }
    try {
        const auto reading = VoxmereFormats::VoxReader::read(*bytes);
        for (const std::string& note : reading.notes) {
            std::cout << "Scene file " << file->path().string() << ": " << note << std::endl;
        }
        // A read that changed something still gives the editor a scene, but the load is then
        // reported as false even if the editor took the text as written.
        readWhole = reading.unchanged();
        return std::make_shared<std::string>(VoxmereFormats::JsonSceneWriter::write(reading.scene));
    } catch (const std::runtime_error& error) {
        std::cout << "Scene file " << file->path().string() << ": " << error.what() << std::endl;
        // The editor loads nothing, so it will not say how the load went.
        readWhole = false;
        file->textLoaded(false);
        return nullptr;
    }
}

void VoxSceneAutosave::editorControllerDidLoadScene(std::shared_ptr<EditorController>, bool takenAsWritten)
{
    sceneFile.sharedPointer()->textLoaded(takenAsWritten && readWhole);
}

void VoxSceneAutosave::editorControllerDidChangeScene(std::shared_ptr<EditorController>,
                                                      VostrelCore::Utils::SharedNotNullPointer<std::string> sceneText)
{
    const auto file = sceneFile.sharedPointer();
    const auto scene = VoxmereFormats::JsonSceneReader().read(*sceneText.sharedPointer()).scene;
    auto writing = VoxmereFormats::VoxWriter::write(scene);
    // Just the first note is kept, and it is printed when it differs from the last save's, so that
    // saving after each change does not repeat it. A save without notes clears lastNote, and a
    // note that comes back later is printed again.
    const std::string note = writing.notes.empty() ? "" : writing.notes.front();
    if (note != lastNote && !note.empty()) {
        std::cout << "Scene file " << file->savePath().string() << ": " << note << std::endl;
    }
    lastNote = note;
    file->saveBytes(std::move(writing.bytes));
}

} // namespace Voxmere
