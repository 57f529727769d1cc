#include "EditorHarness.h"

#include <Voxmere/SceneAutosave.h>
#include <Voxmere/SceneFileOpener.h>
#include <Voxmere/UnsavedQuitGuard.h>

#include <VoxmereStorage/SceneFile.h>
#include <VoxmereStorage/WriteError.h>

#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;

// A scene file whose every save fails for want of room, opened in an editor that has placed a cube in it.
struct EditorWithUnsavedScene {
    EditorWithUnsavedScene()
    {
        VoxmereTesting::writeFile(folder.path / "castle.json", "{\"cubes\": []}");
        VoxmereTesting::writeFile(dropped, "{\"cubes\": [[40,2,3,0,255,0]]}");
        // The second argument stands in for the disk write and throws ENOSPC. It belongs to this
        // scene file alone, so the fallback can still be written.
        sceneFile = std::make_shared<VoxmereStorage::SceneFile>(
            folder.path / "castle.json",
            [](const std::filesystem::path& path, std::string_view) {
                throw VoxmereStorage::WriteError(path, std::error_code(ENOSPC, std::generic_category()));
            },
            said, said);
        Voxmere::SceneFileOpener::attach(harness.settings, toNotNull(sceneFile));
        harness.settings.quitGuard = std::make_shared<Voxmere::UnsavedQuitGuard>(toNotNull(sceneFile), fallbacks, said);
        harness.step();
        harness.step({ .use = true });
        // The scene is written out on the step after the placement, so a second step without the
        // button is needed.
        harness.step();
        // The failed save is in.
        sceneFile->finish();
    }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::ScratchFolder folder;
    // Both paths are built from the folder's path, so the folder has to be declared above them.
    const std::filesystem::path fallbacks = folder.path / "fallbacks";
    const std::filesystem::path dropped = folder.path / "dropped.json";
    std::ostringstream said;
    std::shared_ptr<VoxmereStorage::SceneFile> sceneFile;
    VoxmereTesting::EditorHarness harness;
};

TEST(SceneFileOpener, ADropWhileTheSceneIsNotSavedIsRefusedOnceAndTheSceneKeptInAFallback)
{
    EditorWithUnsavedScene run;
    auto& editor = *run.harness.editor;
    std::ostringstream opened;
    std::ostringstream errors;

    EXPECT_FALSE(Voxmere::SceneFileOpener::open(editor, run.dropped, opened, errors));
    EXPECT_EQ(errors.str(), "Cannot open " + run.dropped.string() + " yet: the scene is not saved\n");
    EXPECT_EQ(editor.sceneFileInUse(), run.sceneFile);
    EXPECT_EQ(editor.sceneEditor->scene().size(), 1u);
    EXPECT_EQ(VoxmereTesting::readFile(run.fallbacks / "castle-1.json"), "{\"cubes\": [[6,0,0,255,255,255]]}\n");

    // The scene is kept now: the next drop opens.
    EXPECT_TRUE(Voxmere::SceneFileOpener::open(editor, run.dropped, opened, errors));
    EXPECT_EQ(opened.str(), "Opened " + run.dropped.string() + "\n");
    EXPECT_EQ(editor.sceneFileInUse()->path(), run.dropped);
    // One cube means that the dropped scene replaced the old one; merging would have left two.
    ASSERT_EQ(editor.sceneEditor->scene().size(), 1u);
    EXPECT_TRUE(editor.sceneEditor->scene().contains({ 40, 2, 3 }));
}

// An editor on castle.json as the command line opens it, saving with the real writer.
struct EditorOnSceneFile {
    explicit EditorOnSceneFile(const std::string& text)
    {
        VoxmereTesting::writeFile(castle, text);
        sceneFile = Voxmere::SceneAutosave::openFile(castle);
        Voxmere::SceneFileOpener::attach(harness.settings, toNotNull(sceneFile));
        harness.step();
    }
    // A cube placed in the cursor cell, 6,0,0 (or removed from it), handed to the saves.
    void place()
    {
        harness.step({ .use = true });
        harness.step();
    }
    // Until the saving thread has written the last save handed over.
    void waitForTheSave() const
    {
        while (sceneFile->saveState().stage == VoxmereStorage::SceneFile::SaveState::Stage::saving) {
            std::this_thread::yield();
        }
    }
    bool drop(const std::filesystem::path& path)
    {
        return Voxmere::SceneFileOpener::open(*harness.editor, path, opened, errors);
    }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::CoutCapture errorOutput { std::cerr };
    VoxmereTesting::ScratchFolder folder;
    const std::filesystem::path castle = folder.path / "castle.json";
    const std::filesystem::path sibling = folder.path / "castle.recovered.json";
    std::shared_ptr<VoxmereStorage::SceneFile> sceneFile;
    std::ostringstream opened;
    std::ostringstream errors;
    VoxmereTesting::EditorHarness harness;
};

struct OwnFileCase {
    const char* name;
    std::string opened;
    // Written over the file after the editor opened it; empty: the file stays as opened.
    std::string changedTo;
    std::string savedAfter;
};

TEST(SceneFileOpener, ItsOwnFileDroppedWithoutASceneInItIsOpenAlreadyAndTheEditorGoesOnSaving)
{
    const std::string conflict = "<<<<<<< HEAD\n{\"cubes\": [[1,0,0,255,0,0]]}\n=======\n{\"cubes\": []}\n>>>>>>> b\n";
    const std::vector<OwnFileCase> cases {
        { "broken by a merge after opening", "{\"cubes\": [[1,0,0,255,0,0]]}", conflict,
          "{\"cubes\": [[1,0,0,255,0,0],[6,0,0,255,255,255]]}\n" },
        { "kept from the start, before any change", "{\"cubes\": [[1,0,0]]}", "",
          "{\"cubes\": [[6,0,0,255,255,255]]}\n" },
    };
    for (const OwnFileCase& row : cases) {
        EditorOnSceneFile run(row.opened);
        if (!row.changedTo.empty()) {
            VoxmereTesting::writeFile(run.castle, row.changedTo);
        }
        const std::string before = VoxmereTesting::readFile(run.castle);

        EXPECT_FALSE(run.drop(run.castle)) << row.name;
        EXPECT_EQ(run.errors.str(), "Cannot open " + run.castle.string()
                                        + ": it is open already, and holds no scene now; the scene being edited "
                                          "stays, saved as before\n")
            << row.name;
        EXPECT_EQ(run.harness.editor->sceneFileInUse(), run.sceneFile) << row.name;

        // The next change is saved, beside the file it must not write over.
        run.place();
        run.sceneFile->finish();
        EXPECT_EQ(run.sceneFile->saveState().stage, VoxmereStorage::SceneFile::SaveState::Stage::saved) << row.name;
        EXPECT_EQ(VoxmereTesting::readFile(run.sibling), row.savedAfter) << row.name;
        EXPECT_EQ(VoxmereTesting::readFile(run.castle), before) << row.name;
    }
}

TEST(SceneFileOpener, ItsOwnFileDroppedAfterAnotherProgramWroteASceneInItOpensThatScene)
{
    EditorOnSceneFile run("{\"cubes\": [[1,0,0,255,0,0]]}");
    VoxmereTesting::writeFile(run.castle, "{\"cubes\": [[2,0,0,0,0,255]]}");

    EXPECT_TRUE(run.drop(run.castle));
    EXPECT_EQ(run.opened.str(), "Opened " + run.castle.string() + "\n");
    EXPECT_EQ(run.errors.str(), "");
    const auto reopened = run.harness.editor->sceneFileInUse();
    EXPECT_NE(reopened, run.sceneFile);
    EXPECT_EQ(reopened->savePath(), run.castle);
    ASSERT_EQ(run.harness.editor->sceneEditor->scene().size(), 1u);
    EXPECT_TRUE(run.harness.editor->sceneEditor->scene().contains({ 2, 0, 0 }));

    run.place();
    reopened->finish();
    EXPECT_EQ(VoxmereTesting::readFile(run.castle), "{\"cubes\": [[2,0,0,0,0,255],[6,0,0,255,255,255]]}\n");
}

TEST(SceneFileOpener, ItsOwnSiblingDroppedOpensAgainAndTheChangesGoOnThere)
{
    // One entry skipped: the file is kept and the changes go to its sibling.
    EditorOnSceneFile run("{\"cubes\": [[1,0,0,255,0,0],[2,0,0]]}");
    run.place();
    run.waitForTheSave();
    ASSERT_EQ(VoxmereTesting::readFile(run.sibling), "{\"cubes\": [[1,0,0,255,0,0],[6,0,0,255,255,255]]}\n");
    run.output.take();

    EXPECT_TRUE(run.drop(run.sibling));
    EXPECT_EQ(run.opened.str(), "Opened " + run.sibling.string() + "\n");
    EXPECT_EQ(run.errors.str(), "");
    EXPECT_EQ(run.output.take().find("in use by another editor"), std::string::npos);
    const auto reopened = run.harness.editor->sceneFileInUse();
    EXPECT_EQ(reopened->savePath(), run.sibling);
    EXPECT_EQ(run.harness.editor->sceneEditor->scene().size(), 2u);

    // Removes the cube placed before the drop.
    run.place();
    reopened->finish();
    EXPECT_EQ(VoxmereTesting::readFile(run.sibling), "{\"cubes\": [[1,0,0,255,0,0]]}\n");
    EXPECT_FALSE(std::filesystem::exists(run.folder.path / "castle.recovered.recovered.json"));
}

} // namespace
