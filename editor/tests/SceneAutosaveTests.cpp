#include <Voxmere/SceneAutosave.h>

#include <VoxmereEditing/SceneEditor.h>

#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/VoxReader.h>

#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing::HasSubstr;
using VostrelCore::Utils::Shortcuts::toNotNull;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Cube;
using VoxmereScene::SceneChange;

// Hands every step of a scene editor to the autosave, as the editor's controller does.
struct Forwarding : VoxmereEditing::SceneEditorDelegate {
    void sceneEditorDidChange(VoxmereEditing::SceneEditor& editor, const std::vector<SceneChange>& applied) override
    {
        autosave->editorControllerDidChangeScene(nullptr, editor.scene(), applied);
    }
    std::shared_ptr<Voxmere::SceneAutosave> autosave;
};

class SceneAutosaveTest : public testing::Test {
protected:
    // The autosave of the file and an editor of its scene.
    void open(const std::filesystem::path& file)
    {
        autosave
            = std::make_shared<Voxmere::SceneAutosave>(toNotNull(std::make_shared<VoxmereStorage::SceneFile>(file)));
        auto opened = autosave->takeOpenedScene();
        editor = std::make_shared<VoxmereEditing::SceneEditor>(opened ? std::move(*opened) : VoxmereScene::Scene {});
        forwarding->autosave = autosave;
        editor->delegate = forwarding;
    }
    void finish() { autosave->sceneFile.sharedPointer()->finish(); }
    // Until the saving thread has written the last save handed over.
    void waitForTheSave()
    {
        while (autosave->sceneFile.sharedPointer()->saveState().stage
               == VoxmereStorage::SceneFile::SaveState::Stage::saving) {
            std::this_thread::yield();
        }
    }
    static SceneChange place(int x, Color color) { return { { x, 0, -6 }, std::nullopt, color }; }
    static SceneChange remove(int x) { return { { x, 0, -6 }, std::nullopt, std::nullopt }; }
    static std::vector<Cube> sorted(std::vector<Cube> cubes)
    {
        std::sort(cubes.begin(), cubes.end(), [](const Cube& a, const Cube& b) { return a.cell < b.cell; });
        return cubes;
    }
    std::string fileBytes(const std::filesystem::path& file) const { return VoxmereTesting::readFile(file); }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    const std::filesystem::path json = folder / "castle.json";
    const std::filesystem::path vox = folder / "figure.vox";
    std::shared_ptr<Voxmere::SceneAutosave> autosave;
    std::shared_ptr<VoxmereEditing::SceneEditor> editor;
    std::shared_ptr<Forwarding> forwarding = std::make_shared<Forwarding>();
};

TEST_F(SceneAutosaveTest, AJsonFileIsReadAsTheEditorsTextAndEveryStepIsSavedInTheScenesOrder)
{
    std::ofstream(json) << R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[2,0,-6,0,0,255]]})";
    open(json);
    EXPECT_THAT(output.take(), HasSubstr("Deserialize JSON: {\"cubes\":[[0,0,-6,255,255,0],"));
    EXPECT_TRUE(autosave->openedWhole());
    EXPECT_EQ(autosave->takeOpenedScene(), std::nullopt) << "handed over once";
    autosave->editorControllerDidLoadScene(nullptr, true);

    const Color white { 255, 255, 255 };
    for (int x = 3; x < 40; x++) {
        editor->apply({ place(x, white) });
    }
    editor->apply({ remove(1), remove(7) });
    editor->apply({ { { 0, 0, -6 }, std::nullopt, white } });
    editor->undo();
    editor->undo();
    editor->apply({ remove(2) });
    finish();

    EXPECT_EQ(fileBytes(json), VoxmereFormats::JsonSceneWriter::write(editor->scene()) + "\n");
    EXPECT_THAT(fileBytes(json), testing::StartsWith(R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[3,0,-6,)"));
    EXPECT_EQ(output.take(), "");
}

TEST_F(SceneAutosaveTest, AVoxFileIsSavedAsVoxAndOpensAgain)
{
    open(vox);
    EXPECT_EQ(autosave->takeOpenedScene(), std::nullopt) << "no file yet";
    editor->apply(
        { place(0, { 255, 255, 0 }), place(1, { 255, 0, 0 }), { { -40, 300, 7 }, std::nullopt, Color { 1, 2, 3 } } });
    editor->apply({ { { 1, 0, -6 }, std::nullopt, Color { 9, 9, 9 } } });
    const auto cubes = editor->scene().cubes();
    finish();
    EXPECT_EQ(fileBytes(vox).substr(0, 4), "VOX ");
    EXPECT_EQ(sorted(VoxmereFormats::VoxReader::read(fileBytes(vox)).scene.cubes()), sorted(cubes));
    output.take();

    open(vox);
    EXPECT_EQ(output.take(), "");
    EXPECT_TRUE(autosave->openedWhole());
    EXPECT_EQ(sorted(editor->scene().cubes()), sorted(cubes));
    EXPECT_EQ(autosave->sceneFile.sharedPointer()->savePath(), vox);
    finish();
}

TEST_F(SceneAutosaveTest, SaysOnceThatColoursBeyondThePaletteChange)
{
    open(vox);
    output.take();
    std::vector<SceneChange> step;
    for (int index = 0; index < 300; index++) {
        step.push_back(
            place(index, { static_cast<std::uint8_t>(index % 256), static_cast<std::uint8_t>(index / 256), 0 }));
    }
    editor->apply(step);
    waitForTheSave();
    // Black is among the colours already: the same cubes change, which is not said again.
    editor->apply({ place(-1, { 0, 0, 0 }) });
    finish();

    EXPECT_EQ(output.take(), "Scene file " + vox.string()
                                 + ": The scene has 300 colours and a .vox palette holds 255: 45 cubes changed to the "
                                   "nearest palette colour\n");
}

TEST_F(SceneAutosaveTest, AFileItCannotReadIsKeptAndTheChangesGoBesideIt)
{
    std::ofstream(vox, std::ios::binary) << "VOX \x96";
    open(vox);

    EXPECT_THAT(output.take(),
                HasSubstr("Scene file " + vox.string() + ": Not a readable .vox file: the file ends early"));
    EXPECT_EQ(autosave->sceneFile.sharedPointer()->savePath(), folder / "figure.recovered.vox");
    EXPECT_FALSE(autosave->openedWhole());
    editor->apply({ { { 1, 2, 3 }, std::nullopt, Color { 4, 5, 6 } } });
    finish();
    EXPECT_EQ(fileBytes(vox), "VOX \x96");
    EXPECT_EQ(VoxmereFormats::VoxReader::read(fileBytes(folder / "figure.recovered.vox")).scene.cubes(),
              (std::vector<Cube> { { { 1, 2, 3 }, { 4, 5, 6 } } }));
}

TEST_F(SceneAutosaveTest, AJsonFileReadInPartIsKeptAndTheChangesGoBesideIt)
{
    std::ofstream(json) << R"({"cubes": [[0,0,-6,255,255,0],[1,2]]})";
    open(json);
    EXPECT_FALSE(autosave->openedWhole());
    EXPECT_EQ(editor->scene().size(), 1u);
    autosave->editorControllerDidLoadScene(nullptr, true);
    editor->apply({ remove(0) });
    finish();

    EXPECT_EQ(fileBytes(json), R"({"cubes": [[0,0,-6,255,255,0],[1,2]]})");
    EXPECT_EQ(fileBytes(folder / "castle.recovered.json"), "{\"cubes\": []}\n");
}

} // namespace
