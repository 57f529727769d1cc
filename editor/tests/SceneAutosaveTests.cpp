#include <Voxmere/SceneAutosave.h>

#include <VoxmereEditing/SceneEditor.h>

#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The colour a cube placed in it alone is kept in.
VoxmereScene::Color keptColorOf(Voxmere::SceneAutosave& autosave, VoxmereScene::Color color)
{
    return *autosave.editorControllerKeptColors(nullptr, { { { 0, 0, 0 }, std::nullopt, color } }).front().after;
}

using testing::HasSubstr;
using VostrelCore::Utils::Shortcuts::toNotNull;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Cube;
using VoxmereScene::SceneChange;

class SceneAutosaveTest : public testing::Test {
protected:
    // The autosave of the file and an editor of its scene.
    void open(const std::filesystem::path& file)
    {
        autosave
            = std::make_shared<Voxmere::SceneAutosave>(toNotNull(std::make_shared<VoxmereStorage::SceneFile>(file)));
        auto opened = autosave->takeOpenedScene();
        editor = std::make_shared<VoxmereEditing::SceneEditor>(opened ? std::move(*opened) : VoxmereScene::Scene {});
        editor->followers = { autosave };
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
    // A .vox file of that many cubes, each of its own red.
    void saveReds(int count)
    {
        std::vector<SceneChange> reds;
        for (int index = 0; index < count; index++) {
            reds.push_back(place(index, { static_cast<std::uint8_t>(index), 0, 0 }));
        }
        open(vox);
        editor->apply(reds);
        finish();
        output.take();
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
};

TEST_F(SceneAutosaveTest, AJsonFileIsReadAsTheEditorsTextAndEveryStepIsSavedInTheScenesOrder)
{
    std::ofstream(json) << R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[2,0,-6,0,0,255]]})";
    open(json);
    EXPECT_THAT(output.take(), HasSubstr("Deserialize JSON: {\"cubes\":[[0,0,-6,255,255,0],"));
    EXPECT_TRUE(autosave->openedWhole());
    // The scene was already taken in open(), so a second request gets nothing.
    EXPECT_EQ(autosave->takeOpenedScene(), std::nullopt) << "handed over once";
    autosave->editorControllerDidLoadScene(nullptr, true);

    const Color white { 255, 255, 255 };
    for (int x = 3; x < 40; x++) {
        editor->apply({ place(x, white) });
    }
    editor->apply({ remove(1), remove(7) });
    editor->apply({ { { 0, 0, -6 }, std::nullopt, white } });
    // The two undos take back first the recolouring and then the removal of cubes 1 and 7. With
    // cube 2 removed afterwards, the file has to begin with cubes 0, 1 and 3.
    editor->undo();
    editor->undo();
    editor->apply({ remove(2) });
    finish();

    // Saving step by step has to give the same bytes as writing the final scene in one go, plus a
    // newline.
    EXPECT_EQ(fileBytes(json), VoxmereFormats::JsonSceneWriter::write(editor->scene()) + "\n");
    EXPECT_THAT(fileBytes(json), testing::StartsWith(R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[3,0,-6,)"));
    EXPECT_EQ(output.take(), "");
}

TEST_F(SceneAutosaveTest, TheOtherMembersOfAJsonFileAreSavedAsTheyWere)
{
    // The escape in the title and the trailing zero of 1.50 would be lost if the values were
    // parsed and written anew. The result keeps both as they were, while the cubes move to the
    // front.
    std::ofstream(json) << R"({ "title" : "Castle\u00e9", "cubes": [[0,0,-6,1,2,3]], "camera": {"at": [0, 1.50, 2]} })";
    open(json);
    EXPECT_TRUE(autosave->openedWhole());
    autosave->editorControllerDidLoadScene(nullptr, true);
    editor->apply({ place(1, { 4, 5, 6 }) });
    editor->apply({ remove(0) });
    finish();

    EXPECT_EQ(fileBytes(json), R"({"cubes": [[1,0,-6,4,5,6]], "title": "Castle\u00e9", "camera": {"at": [0, 1.50, 2]}})"
                               "\n");
}

// The camera told before a step goes into its save, after the other members; quitting saves a camera that moved
// since; a member of another shape and a .vox file keep none.
TEST_F(SceneAutosaveTest, TheCameraGoesIntoTheNextSaveOrTheQuitsAndOnlyIntoAMemberOfItsOwn)
{
    const std::string kept = R"({"direction":[1.0,0.0,0.0],"position":[0.0,0.0,0.0],"view":"orbit"})";
    const std::string moved = R"({"direction":[0.0,0.0,1.0],"position":[1.0,2.0,3.0],"view":"fly"})";
    struct Case {
        std::string file;
        // The camera read from the file, and the file after a step told the kept camera and a quit the moved one.
        std::optional<std::string> opened;
        std::string saved;
    };
    const std::vector<Case> cases = {
        { R"({"cubes": [], "title": "Castle"})", std::nullopt,
          R"({"cubes": [[1,0,-6,4,5,6]], "title": "Castle", "camera": )" + moved + "}" },
        { R"({"camera": )" + kept + R"(, "cubes": [], "title": "Castle"})", kept,
          R"({"cubes": [[1,0,-6,4,5,6]], "title": "Castle", "camera": )" + moved + "}" },
        { R"({"cubes": [], "camera": {"at": [0, 1.5, 2]}})", std::nullopt,
          R"({"cubes": [[1,0,-6,4,5,6]], "camera": {"at": [0, 1.5, 2]}})" },
    };
    for (const auto& [file, opened, saved] : cases) {
        std::ofstream(json) << file;
        open(json);
        autosave->editorControllerDidLoadScene(nullptr, true);
        EXPECT_EQ(autosave->editorControllerKeptCamera(nullptr), opened) << file;
        autosave->editorControllerKeepCamera(nullptr, kept, false);
        editor->apply({ place(1, { 4, 5, 6 }) });
        waitForTheSave();
        autosave->editorControllerKeepCamera(nullptr, moved, true);
        finish();
        EXPECT_EQ(fileBytes(json), saved + "\n") << file;
        output.take();
    }

    // A file whose camera alone moved is saved at quitting, and one whose camera stayed is not written at all.
    std::ofstream(json) << R"({"cubes": [], "camera": )" + kept + "}";
    open(json);
    autosave->editorControllerDidLoadScene(nullptr, true);
    autosave->editorControllerKeepCamera(nullptr, kept, true);
    finish();
    // As written here, without the line end a save adds.
    EXPECT_EQ(fileBytes(json), R"({"cubes": [], "camera": )" + kept + "}");
    open(json);
    autosave->editorControllerDidLoadScene(nullptr, true);
    autosave->editorControllerKeepCamera(nullptr, moved, true);
    finish();
    EXPECT_EQ(fileBytes(json), R"({"cubes": [], "camera": )" + moved + "}\n");

    const std::vector<SceneChange> cube = { place(1, { 4, 5, 6 }) };
    open(vox);
    editor->apply(cube);
    waitForTheSave();
    autosave->editorControllerKeepCamera(nullptr, moved, true);
    finish();
    EXPECT_EQ(autosave->editorControllerKeptCamera(nullptr), std::nullopt);
    open(vox);
    EXPECT_EQ(autosave->editorControllerKeptCamera(nullptr), std::nullopt);
    output.take();
}

TEST_F(SceneAutosaveTest, AJsonFileWithAKeyGivenTwiceIsKeptAndTheChangesGoBesideIt)
{
    const std::string twice = R"({"cubes": [[0,0,-6,1,2,3]], "cubes": [[1,0,-6,4,5,6]]})";
    std::ofstream(json) << twice;
    open(json);
    EXPECT_THAT(output.take(), HasSubstr("The key \"cubes\" appears 2 times; only the last one is read\n"));
    EXPECT_FALSE(autosave->openedWhole());
    autosave->editorControllerDidLoadScene(nullptr, true);
    editor->apply({ place(2, { 7, 8, 9 }) });
    finish();

    EXPECT_EQ(fileBytes(json), twice);
    // The cube with the colour 4, 5, 6 comes from the second "cubes" key, the one that was read,
    // and the other is the change made here.
    EXPECT_EQ(fileBytes(folder / "castle.recovered.json"), "{\"cubes\": [[1,0,-6,4,5,6],[2,0,-6,7,8,9]]}\n");
}

TEST_F(SceneAutosaveTest, AVoxFileIsSavedAsVoxAndOpensAgain)
{
    open(vox);
    EXPECT_EQ(autosave->takeOpenedScene(), std::nullopt) << "no file yet";
    // The last cell has a negative coordinate and one above 255, so the positions do not fit into
    // single bytes as they stand.
    editor->apply(
        { place(0, { 255, 255, 0 }), place(1, { 255, 0, 0 }), { { -40, 300, 7 }, std::nullopt, Color { 1, 2, 3 } } });
    // Recolours a cube placed in the step before, so the saved file must hold the newer colour.
    editor->apply({ { { 1, 0, -6 }, std::nullopt, Color { 9, 9, 9 } } });
    const auto cubes = editor->scene().cubes();
    finish();
    EXPECT_EQ(fileBytes(vox).substr(0, 4), "VOX ");
    EXPECT_EQ(sorted(VoxmereFormats::VoxReader::read(fileBytes(vox)).scene.cubes()), sorted(cubes));
    // Drops what was printed so far, so that the check after reopening sees only the messages of
    // the second opening.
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
        // The remainder and the quotient by 256 make all 300 colours different: index 255 gives
        // 255, 0, 0 and index 256 gives 0, 1, 0. With 255 places in the palette, 45 are left over,
        // one cube each.
        step.push_back(
            place(index, { static_cast<std::uint8_t>(index % 256), static_cast<std::uint8_t>(index / 256), 0 }));
    }
    editor->apply(step);
    // Makes the first step a save of its own, so that the next step causes another one, which
    // could repeat the message.
    waitForTheSave();
    // Black is among the colours already: the same cubes change, which is not said again.
    editor->apply({ place(-1, { 0, 0, 0 }) });
    finish();

    EXPECT_EQ(output.take(), "Scene file " + vox.string()
                                 + ": The scene has 300 colours and a .vox palette holds 255: 45 cubes changed to the "
                                   "nearest palette colour\n");
}

TEST_F(SceneAutosaveTest, WhileAVoxPaletteIsFullANewColourIsKeptAsTheNearestOneAndSavedSo)
{
    saveReds(255);
    open(vox);
    EXPECT_TRUE(autosave->openedWhole());
    const Color white { 255, 255, 255 };
    const struct {
        const char* name;
        Color color;
        Color kept;
    } cases[] = { { "InThePalette", { 10, 0, 0 }, { 10, 0, 0 } },
                  { "NearestIsTheBrightestRed", white, { 254, 0, 0 } },
                  { "NearestIsBlack", { 0, 3, 4 }, { 0, 0, 0 } } };
    for (const auto& test : cases) {
        EXPECT_EQ(keptColorOf(*autosave, test.color), test.kept) << test.name;
    }
    editor->apply({ place(300, keptColorOf(*autosave, white)) });
    EXPECT_EQ(autosave->editorControllerColorNote(nullptr), "palette full: nearest colour used");
    waitForTheSave();
    EXPECT_EQ(VoxmereFormats::VoxReader::read(fileBytes(vox)).scene.cubeAt({ 300, 0, -6 })->color,
              (Color { 254, 0, 0 }))
        << "saved as drawn";

    // One colour gone: room for the next.
    editor->apply({ remove(0) });
    EXPECT_EQ(autosave->editorControllerColorNote(nullptr), "");
    EXPECT_EQ(keptColorOf(*autosave, white), white);
    editor->apply({ place(301, white) });
    EXPECT_EQ(keptColorOf(*autosave, { 1, 2, 3 }), (Color { 1, 0, 0 })) << "full again";
    finish();
    EXPECT_EQ(VoxmereFormats::VoxReader::read(fileBytes(vox)).scene.cubeAt({ 301, 0, -6 })->color, white);
    EXPECT_EQ(output.take(), "") << "no cube changed colour in the file";
}

// A paste of many colours is one step: the palette's last free entries go to the step's first new colours, the
// rest take their nearest, so that the file holds every cube as it is drawn.
TEST_F(SceneAutosaveTest, AStepOfManyNewColoursFillsTheVoxPaletteAndKeepsTheRestAsTheirNearest)
{
    saveReds(250);
    open(vox);
    std::vector<SceneChange> blues;
    for (int index = 0; index < 10; index++) {
        blues.push_back(place(300 + index, { 0, 0, static_cast<std::uint8_t>(200 + index) }));
    }
    const auto kept = autosave->editorControllerKeptColors(nullptr, blues);
    ASSERT_EQ(kept.size(), blues.size());
    for (int index = 0; index < 10; index++) {
        EXPECT_EQ(kept[index].after, (index < 5 ? *blues[index].after : Color { 0, 0, 204 })) << index;
    }
    editor->apply(kept);
    EXPECT_EQ(autosave->editorControllerColorNote(nullptr), "palette full: nearest colour used");
    finish();
    const auto saved = VoxmereFormats::VoxReader::read(fileBytes(vox)).scene;
    for (const auto& change : kept) {
        EXPECT_EQ(saved.cubeAt(change.cell)->color, change.after) << "saved as drawn";
    }
    EXPECT_EQ(output.take(), "") << "no cube changed colour in the file";
}

TEST_F(SceneAutosaveTest, AJsonFileKeepsEveryColour)
{
    open(json);
    std::vector<SceneChange> step;
    for (int index = 0; index < 300; index++) {
        step.push_back(place(index, { static_cast<std::uint8_t>(index), 0, 0 }));
    }
    editor->apply(step);
    EXPECT_EQ(keptColorOf(*autosave, { 255, 255, 255 }), (Color { 255, 255, 255 }));
    EXPECT_EQ(autosave->editorControllerColorNote(nullptr), "");
    finish();
}

TEST_F(SceneAutosaveTest, AFileItCannotReadIsKeptAndTheChangesGoBesideIt)
{
    // The file begins as a .vox file does but stops after five bytes. It is written in binary mode
    // so that the bytes arrive unchanged.
    std::ofstream(vox, std::ios::binary) << "VOX \x96";
    open(vox);

    EXPECT_THAT(output.take(),
                HasSubstr("Scene file " + vox.string() + ": Not a readable .vox file: the file ends early"));
    // The sibling's name has "recovered" before the extension, so it keeps the file's format.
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
    // The second entry has too few numbers for a cube. The first is still loaded, but the file no
    // longer counts as opened whole.
    std::ofstream(json) << R"({"cubes": [[0,0,-6,255,255,0],[1,2]]})";
    open(json);
    EXPECT_FALSE(autosave->openedWhole());
    EXPECT_EQ(editor->scene().size(), 1u);
    autosave->editorControllerDidLoadScene(nullptr, true);
    editor->apply({ remove(0) });
    finish();

    EXPECT_EQ(fileBytes(json), R"({"cubes": [[0,0,-6,255,255,0],[1,2]]})");
    // Removing the only loaded cube leaves an empty scene, which is still saved, and in the
    // sibling, so the unreadable entry stays in the first file.
    EXPECT_EQ(fileBytes(folder / "castle.recovered.json"), "{\"cubes\": []}\n");
}

// What the readers take but is not all of the file: the cubes load, the file stays as it is and the changes
// go beside it.
TEST_F(SceneAutosaveTest, AFileWithMoreThanItsSceneIsKeptAndTheChangesGoBesideIt)
{
    VoxmereScene::Scene one;
    one.place({ { 0, 0, -6 }, { 255, 255, 0 } });
    const auto int32 = [](std::uint32_t value) {
        return std::string { static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                             static_cast<char>(value >> 24) };
    };
    const auto chunk = [&](const std::string& id, const std::string& content) {
        return id + int32(static_cast<std::uint32_t>(content.size())) + int32(0) + content;
    };
    // 300 cells wide, wider than a voxel's one-byte cells reach, so the file cannot be written back as it was;
    // its one voxel is our cell (0, 0, -6) in the default palette's yellow.
    const std::string models
        = chunk("SIZE", int32(300) + int32(6) + int32(1)) + chunk("XYZI", int32(1) + std::string("\0\5\0\6", 4));
    const std::string wide
        = "VOX " + int32(150) + "MAIN" + int32(0) + int32(static_cast<std::uint32_t>(models.size())) + models;
    const struct {
        const char* name;
        std::filesystem::path file;
        std::string bytes;
        std::filesystem::path sibling;
    } cases[] = {
        { "cubes that are no array", json, R"({"cubes": {"a": [0,0,-6,255,255,0]}})", "castle.recovered.json" },
        { "a model wider than 256 cells", vox, wide, "figure.recovered.vox" },
    };
    for (const auto& test : cases) {
        std::ofstream(test.file, std::ios::binary) << test.bytes;
        open(test.file);
        EXPECT_FALSE(autosave->openedWhole()) << test.name;
        EXPECT_EQ(editor->scene().cubes(), one.cubes()) << test.name;
        autosave->editorControllerDidLoadScene(nullptr, true);
        editor->apply({ remove(0) });
        finish();
        EXPECT_TRUE(fileBytes(test.file) == test.bytes) << test.name << ": written over";
        EXPECT_TRUE(std::filesystem::exists(folder / test.sibling)) << test.name;
    }
}

} // namespace

namespace {

// A reading begun as soon as the file is open is taken when the autosave is made: the autosave writes the same
// output then, and opens the same scene, as one that reads the file itself.
TEST_F(SceneAutosaveTest, AReadingBegunAheadOpensAsTheAutosavesOwnReading)
{
    const struct {
        const char* name;
        std::filesystem::path file;
        // None: no file.
        std::optional<std::string> bytes;
    } cases[] = {
        { "whole", json, R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,1,2,3]]})" },
        { "a removing entry", json, R"({"cubes": [[0,0,-6,1,1,1],[0,0,-6,2,2,2],[3,0,-6,4,4,4]]})" },
        { "parsed, with another member", json, R"({ "cubes" : [[5,0,-6,1,2,3]], "camera": 1 })" },
        { "read in part", json, R"({"cubes": [[0,0,-6,255,255,0],[1,2,3,4,5,"x"]]})" },
        { "not a scene", json, "{" },
        { "an unreadable .vox", vox, "VOX \x96" },
        { "no file", folder / "new.json", std::nullopt },
    };
    for (const auto& test : cases) {
        if (test.bytes) {
            // Several cases share one path. Opening the stream truncates the file, so nothing of
            // the case before is left in it.
            std::ofstream(test.file, std::ios::binary) << *test.bytes;
        }
        // What can be seen of one opening, gathered so that the two ways can be compared field by
        // field.
        struct Opened {
            std::string output;
            std::optional<VoxmereScene::Scene> scene;
            bool whole;
            std::filesystem::path savePath;
        };
        const auto openWith = [&](bool ahead) {
            const auto file = toNotNull(std::make_shared<VoxmereStorage::SceneFile>(test.file));
            // Anything printed while the SceneFile was made is dropped, so only the reading and
            // the making of the autosave are compared.
            output.take();
            // Null tells the autosave to read the file itself.
            const auto reading = ahead ? Voxmere::SceneAutosave::beginReading(file) : nullptr;
            Voxmere::SceneAutosave made(file, reading);
            // Values in braces are evaluated from left to right, so the output is taken before the
            // scene is asked for.
            Opened opened { output.take(), made.takeOpenedScene(), made.openedWhole(),
                            file.sharedPointer()->savePath() };
            // Ends this session before the second opening of the same path, which would otherwise
            // find the file in use and could get another save path.
            file.sharedPointer()->finish();
            return opened;
        };
        const Opened own = openWith(false);
        const Opened ahead = openWith(true);
        EXPECT_EQ(ahead.output, own.output) << test.name;
        EXPECT_EQ(ahead.scene.has_value(), own.scene.has_value()) << test.name;
        // A failed EXPECT does not stop the test, so both scenes are checked before they are
        // dereferenced.
        if (ahead.scene && own.scene) {
            EXPECT_EQ(ahead.scene->cubes(), own.scene->cubes()) << test.name;
        }
        EXPECT_EQ(ahead.whole, own.whole) << test.name;
        EXPECT_EQ(ahead.savePath, own.savePath) << test.name;
        if (test.bytes) {
            EXPECT_EQ(fileBytes(test.file), *test.bytes) << test.name << ": opening writes nothing";
        }
        // Output is expected exactly when there is a file: silence would hide a case in which
        // nothing was read.
        EXPECT_EQ(own.output.empty(), !test.bytes) << test.name << ": " << own.output;
    }
}

} // namespace
