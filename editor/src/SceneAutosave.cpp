#include <Voxmere/SceneAutosave.h>

#include <Voxmere/EditorController.h>

#include <VoxmereFormats/CameraMember.h>
#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereFormats/VoxPalette.h>

#include <VoxmereHistory/ChangeHistory.h>

#include <VoxmereStorage/readRegularFile.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <mutex>
#include <sstream>
#include <unordered_set>
#include <utility>

#include <sys/stat.h>

namespace Voxmere {

struct SceneAutosave::Saved {
    const VoxmereFormats::SceneFormat* format = nullptr;
    // What the file held besides its scene, written back as it was but for the camera's member; under the mutex.
    std::vector<VoxmereFormats::OtherPart> otherParts;
    // The camera's member as the file holds it or the next save writes it; none while it has none.
    std::optional<std::string> camera;
    // The camera's member as last put into a save.
    std::optional<std::string> savedCamera;
    std::mutex mutex;
    // The changes not yet in the scene, with the place in the order of each placed cube.
    std::vector<RecordedChange> pending;
    // The model changes not yet in the scene, each after the count of pending changes made before it.
    std::vector<std::pair<std::size_t, VoxmereScene::ModelChange>> pendingModels;
    // On the saving thread only.
    VoxmereScene::Scene scene;
    std::string lastNote;

    std::string bytes(const std::string& savePath);
};

struct SceneAutosave::Reading {
    struct Taken {
        VoxmereFormats::SceneReading reading;
        // The saves' own copy of the scene read, made on the reading's thread too.
        VoxmereScene::Scene copy;
    };

    // Written by the reading's thread until it ends.
    std::ostringstream log;
    // The text read, for a reading made of the file before its autosave took it; none for one begun from it.
    std::optional<std::string> text;
    // None when the file has no text. Last, so that it waits for the thread before the log goes.
    std::future<std::optional<Taken>> taken;
};

std::shared_ptr<VoxmereStorage::SceneFile> SceneAutosave::openFile(const std::filesystem::path& path)
{
    return std::make_shared<VoxmereStorage::SceneFile>(path, VoxmereStorage::writeFileAtomically, std::cout, std::cerr,
                                                       VoxmereFormats::SceneFormat::ofSceneFile(path).screen);
}

namespace {

    // Nothing read is no scene, and neither is a reading that left everything out.
    bool isScene(const VoxmereFormats::SceneReading& reading) { return reading.unchanged() || !reading.scene.empty(); }

#ifdef __EMSCRIPTEN__
    // A web page has no threads to spare: there the file is read when its reading is taken.
    constexpr auto readingLaunch = std::launch::deferred;
#else
    constexpr auto readingLaunch = std::launch::async;
#endif

} // namespace

std::shared_ptr<SceneAutosave::Reading> SceneAutosave::readHeldScene(const std::filesystem::path& path)
{
    const auto& format = VoxmereFormats::SceneFormat::ofSceneFile(path);
    std::string text;
    struct stat status;
    if (!VoxmereStorage::screenRegularFile(path, format.screen).empty()
        || VoxmereStorage::readRegularFile(path, text, status) != 0) {
        return nullptr;
    }
    auto held = std::make_shared<Reading>();
    auto reading = format.read(text, &held->log);
    if (!isScene(reading)) {
        return nullptr;
    }
    auto copy = reading.scene;
    std::promise<std::optional<Reading::Taken>> taken;
    taken.set_value(Reading::Taken { std::move(reading), std::move(copy) });
    held->taken = taken.get_future();
    held->text = std::move(text);
    return held;
}

std::shared_ptr<SceneAutosave::Reading>
SceneAutosave::beginReading(const VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile>& sceneFile)
{
    auto begun = std::make_shared<Reading>();
    const auto file = sceneFile.sharedPointer();
    begun->taken = std::async(readingLaunch,
                              [text = file->text(), &format = VoxmereFormats::SceneFormat::ofSceneFile(file->path()),
                               log = &begun->log]() -> std::optional<Reading::Taken> {
                                  if (!text) {
                                      return std::nullopt;
                                  }
                                  auto reading = format.read(*text, log);
                                  auto copy = reading.scene;
                                  return Reading::Taken { std::move(reading), std::move(copy) };
                              });
    return begun;
}

SceneAutosave::SceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile,
                             std::shared_ptr<Reading> reading)
    : sceneFile(std::move(sceneFile))
    , saved(std::make_shared<Saved>())
{
    saved->format = &VoxmereFormats::SceneFormat::ofSceneFile(this->sceneFile.sharedPointer()->path());
    // A file changed since its reading was made is read again, so that the scene is the one its saves keep.
    const auto text = this->sceneFile.sharedPointer()->text();
    const bool readingHolds = reading && (!reading->text || (text && *reading->text == *text));
    opened = read(readingHolds ? *reading : *beginReading(this->sceneFile));
    // Only a file with a palette counts its colours.
    if (opened && saved->format->palette) {
        for (const auto& cube : opened->cubes()) {
            countColors({ cube.cell, std::nullopt, cube.color });
        }
    }
}

std::optional<VoxmereScene::Scene> SceneAutosave::read(Reading& begun)
{
    auto taken = begun.taken.get();
    // The reader's output, as if it had read here.
    const std::string log = std::move(begun.log).str();
    std::cout.write(log.data(), static_cast<std::streamsize>(log.size())).flush();
    if (!taken) {
        return std::nullopt;
    }
    auto& reading = taken->reading;
    const auto file = sceneFile.sharedPointer();
    const VoxmereFormats::SceneFormat& format = *saved->format;
    if (!format.notesInTrace) {
        for (const std::string& note : reading.notes) {
            std::cout << "Scene file " << file->path().string() << ": " << note << std::endl;
        }
    }
    readWhole = reading.unchanged();
    sceneHeld = isScene(reading);
    saved->otherParts = std::move(reading.otherParts);
    // The camera's member is the editor's own only when it reads as one; it is then written last, as the editor
    // keeps it.
    const auto camera = std::find_if(saved->otherParts.begin(), saved->otherParts.end(),
                                     [](const auto& part) { return part.name == VoxmereFormats::CameraMember::key; });
    if (camera != saved->otherParts.end() && VoxmereFormats::CameraMember::read(camera->text)) {
        saved->camera = camera->text;
        saved->savedCamera = camera->text;
        saved->otherParts.erase(camera);
    }
    cameraOwned = format.text && (saved->camera || camera == saved->otherParts.end());
    if (!reading.finished && reading.scene.empty()) {
        // Nothing to load, so the editor will not say how the load went.
        file->textLoaded(false);
        return std::nullopt;
    }
    saved->scene = std::move(taken->copy);
    return std::move(reading.scene);
}

std::optional<VoxmereScene::Scene> SceneAutosave::takeOpenedScene() { return std::exchange(opened, std::nullopt); }

void SceneAutosave::editorControllerDidLoadScene(std::shared_ptr<EditorController>, bool takenAsWritten)
{
    sceneFile.sharedPointer()->textLoaded(takenAsWritten && readWhole);
}

void SceneAutosave::sceneDidTake(const VoxmereScene::Scene& scene,
                                 const std::vector<VoxmereScene::SceneChange>& applied, Taking taking)
{
    if (taking != Taking::step) {
        return;
    }
    for (const auto& change : applied) {
        countColors(change);
    }
    {
        std::lock_guard guard(saved->mutex);
        for (const auto& change : applied) {
            // A cube placed takes the place in the order that the editor's scene gave it, which is where an
            // undone removal puts it back.
            const bool placed = change.after && !change.before;
            saved->pending.push_back({ change, placed ? scene.orderOf(change.cell).value_or(0) : 0 });
        }
    }
    save();
}

void SceneAutosave::sceneDidTakeModels(const VoxmereScene::Scene&, const std::vector<VoxmereScene::ModelChange>& taken)
{
    {
        std::lock_guard guard(saved->mutex);
        for (const auto& change : taken) {
            saved->pendingModels.emplace_back(saved->pending.size(), change);
        }
    }
    save();
}

void SceneAutosave::save()
{
    const auto file = sceneFile.sharedPointer();
    // Every save takes all the changes waiting, so a save that a newer one replaces loses none.
    file->saveMadeBy([saved = saved, savePath = file->savePath().string()] { return saved->bytes(savePath); });
}

void SceneAutosave::countColors(const VoxmereScene::SceneChange& change)
{
    if (!saved->format->palette) {
        return;
    }
    if (change.before && --colorUses[*change.before] == 0) {
        colorUses.erase(*change.before);
    }
    if (change.after) {
        colorUses[*change.after]++;
    }
}

// The scene's colours are those of its file's palette: the colours in use come first, then those of the step in
// its order, as the saved palette will take them, and every colour that finds no room there is given its nearest.
std::vector<VoxmereScene::SceneChange>
SceneAutosave::editorControllerKeptColors(std::shared_ptr<EditorController>,
                                          std::vector<VoxmereScene::SceneChange> step)
{
    if (!saved->format->palette) {
        return step;
    }
    std::vector<VoxmereScene::Cube> oneOfEach;
    std::unordered_set<std::uint32_t> seen;
    for (const auto& [used, count] : colorUses) {
        oneOfEach.push_back({ {}, used });
        seen.insert(used.rgb());
    }
    bool colored = false;
    for (const auto& change : step) {
        // A fill is of one colour: the cheap test first.
        if (change.after && (oneOfEach.empty() || oneOfEach.back().color != *change.after)
            && seen.insert(change.after->rgb()).second) {
            oneOfEach.push_back({ {}, *change.after });
        }
        colored = colored || change.after;
    }
    if (!colored) {
        return step;
    }
    const VoxmereFormats::VoxPalette palette(oneOfEach);
    nearestColorUsed = false;
    for (auto& change : step) {
        if (change.after) {
            const VoxmereScene::Color kept = palette.savedColor(*change.after);
            nearestColorUsed = nearestColorUsed || kept != *change.after;
            change.after = kept;
        }
    }
    return step;
}

std::string SceneAutosave::editorControllerColorNote(std::shared_ptr<EditorController>)
{
    if (nearestColorUsed && colorUses.size() < VoxmereFormats::VoxPalette::size) {
        nearestColorUsed = false;
    }
    return nearestColorUsed ? "palette full: nearest colour used" : "";
}

std::optional<std::string> SceneAutosave::editorControllerKeptCamera(std::shared_ptr<EditorController>)
{
    std::lock_guard guard(saved->mutex);
    return saved->camera;
}

void SceneAutosave::editorControllerKeepCamera(std::shared_ptr<EditorController>, const std::string& camera,
                                               bool quitting)
{
    if (!cameraOwned) {
        return;
    }
    {
        std::lock_guard guard(saved->mutex);
        saved->camera = camera;
        if (!quitting || saved->savedCamera == camera || quitSaveAsked) {
            return;
        }
    }
    quitSaveAsked = true;
    const auto file = sceneFile.sharedPointer();
    // A new file is made by the first change, and a kept one is not copied for a camera alone.
    if (file->savePath() == file->path() && std::filesystem::exists(file->path())) {
        file->saveMadeBy([saved = saved, savePath = file->savePath().string()] { return saved->bytes(savePath); });
    }
}

std::string SceneAutosave::Saved::bytes(const std::string& savePath)
{
    std::vector<RecordedChange> changes;
    std::vector<std::pair<std::size_t, VoxmereScene::ModelChange>> modelChanges;
    {
        std::lock_guard guard(mutex);
        changes.swap(pending);
        modelChanges.swap(pendingModels);
    }
    auto nextModels = modelChanges.begin();
    for (std::size_t index = 0; index <= changes.size(); index++) {
        for (; nextModels != modelChanges.end() && nextModels->first == index; ++nextModels) {
            scene.take(nextModels->second);
        }
        if (index < changes.size()) {
            scene.take(changes[index].change, changes[index].order);
        }
    }
    std::vector<VoxmereFormats::OtherPart> parts;
    {
        std::lock_guard guard(mutex);
        parts = otherParts;
        if (camera) {
            parts.push_back({ std::string(VoxmereFormats::CameraMember::key), *camera });
        }
        savedCamera = camera;
    }
    auto writing = format->write(scene, savePath, parts);
    const std::string note = writing.notes.empty() ? "" : writing.notes.front();
    if (note != lastNote && !note.empty()) {
        // One write, so that the line is not cut by what the editor's thread writes meanwhile.
        std::cout << ("Scene file " + savePath + ": " + note + "\n") << std::flush;
    }
    lastNote = note;
    // Scene files are one file.
    std::string& bytes = writing.files.front().bytes;
    if (format->text) {
        bytes.push_back('\n');
    }
    return std::move(bytes);
}

} // namespace Voxmere
