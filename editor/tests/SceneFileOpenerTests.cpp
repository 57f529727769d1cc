/*
 * Puts an editor into the state where its scene could not be saved, then asks it twice to open
 * another file. The first request is refused and the scene written to a fallback folder; the
 * second goes through. The struct's constructor does all the preparation, so the test body starts
 * with the save already failed.
 */
#include "EditorHarness.h"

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

} // namespace
