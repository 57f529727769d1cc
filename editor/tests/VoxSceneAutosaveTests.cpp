/*
 * Runs scenes through VoxSceneAutosave and a real file in a scratch folder. A test hands over
 * scene text as the editor would, calls finish() so the write is done, and then looks at the
 * bytes, the reopened scene or the captured output. Output is taken just before the step under
 * test, so each comparison sees only what that step printed.
 */
#include <Voxmere/VoxSceneAutosave.h>

#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using VostrelCore::Utils::Shortcuts::toNotNull;

class VoxSceneAutosaveTest : public testing::Test {
protected:
    std::shared_ptr<Voxmere::VoxSceneAutosave> open()
    {
        // Each call builds a new SceneFile on the same path, so a second open() knows only what
        // the first one left on disk.
        return std::make_shared<Voxmere::VoxSceneAutosave>(
            toNotNull(std::make_shared<VoxmereStorage::SceneFile>(path)));
    }
    static void change(Voxmere::VoxSceneAutosave& autosave, const std::string& sceneText)
    {
        autosave.editorControllerDidChangeScene(nullptr, toNotNull(std::make_shared<std::string>(sceneText)));
    }
    // The entries of a scene text, sorted.
    static std::vector<std::string> entriesOf(const std::string& sceneText)
    {
        std::vector<std::string> entries;
        // Matches only brackets with no bracket inside: the entries of the list, not the list
        // around them.
        const std::regex entry(R"(\[[^\[\]]*\])");
        for (auto match = std::sregex_iterator(sceneText.begin(), sceneText.end(), entry);
             match != std::sregex_iterator(); ++match) {
            entries.push_back(match->str());
        }
        // Sorted so that two texts compare equal even if the cubes come back in another order.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    std::string fileBytes() const { return VoxmereTesting::readFile(path); }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::ScratchFolder scratch;
    // Members are initialised in the order they are declared: scratch must come before this
    // reference to its path, and this before the path built from it.
    const std::filesystem::path& folder = scratch.path;
    const std::filesystem::path path = folder / "figure.vox";
};

TEST_F(VoxSceneAutosaveTest, SavesTheSceneAsVoxAndOpensItAgain)
{
    // A .vox voxel stores each coordinate in one byte. The negative values and the y range from 0
    // to 300 go beyond that, so the round trip also proves that positions outside a single model
    // survive.
    const std::string scene = R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[-40,300,7,1,2,3]]})";
    {
        auto autosave = open();
        EXPECT_EQ(autosave->sceneText(), nullptr);
        change(*autosave, scene);
        autosave->sceneFile.sharedPointer()->finish();
    }
    EXPECT_EQ(fileBytes().substr(0, 4), "VOX ");
    output.take();

    auto reopened = open();
    const auto text = reopened->sceneText();

    ASSERT_NE(text, nullptr);
    EXPECT_EQ(entriesOf(*text), entriesOf(scene));
    EXPECT_EQ(output.take(), "");
    // A file that was read well stays the target of later saves, unlike the unreadable one further
    // down.
    EXPECT_EQ(reopened->sceneFile.sharedPointer()->savePath(), path);
}

TEST_F(VoxSceneAutosaveTest, SaysOnceThatColoursBeyondThePaletteChange)
{
    std::string scene = "{\"cubes\": [";
    for (int index = 0; index < 300; index++) {
        // The colour is (index % 256, index / 256, 0), different for every cube: 255 gives (255,
        // 0, 0), 256 gives (0, 1, 0) and 299 gives (43, 1, 0).
        scene += (index ? ",[" : "[") + std::to_string(index) + ",0,0," + std::to_string(index % 256) + ","
                 + std::to_string(index / 256) + ",0]";
    }
    scene += "]}";
    auto autosave = open();
    output.take();

    change(*autosave, scene);
    // The same scene again must add no second message; the comparison below covers the whole
    // output and would fail on a repeat.
    change(*autosave, scene);
    autosave->sceneFile.sharedPointer()->finish();

    // 300 colours less the 255 that fit leave 45, with one cube to each colour.
    EXPECT_EQ(output.take(), "Scene file " + path.string()
                                 + ": The scene has 300 colours and a .vox palette holds 255: "
                                   "45 cubes changed to the nearest palette colour\n");
}

TEST_F(VoxSceneAutosaveTest, AFileItCannotReadIsKeptAndTheChangesGoBesideIt)
{
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before open(). One byte follows the four-letter mark, too few for the version number.
    std::ofstream(path, std::ios::binary) << "VOX \x96";
    auto autosave = open();
    output.take();

    // The read takes place in this call, which is why its message is expected only afterwards.
    EXPECT_EQ(autosave->sceneText(), nullptr);

    EXPECT_THAT(output.take(),
                HasSubstr("Scene file " + path.string() + ": Not a readable .vox file: the file ends early"));
    EXPECT_EQ(autosave->sceneFile.sharedPointer()->savePath(), folder / "figure.recovered.vox");
    change(*autosave, R"({"cubes": [[1,2,3,4,5,6]]})");
    autosave->sceneFile.sharedPointer()->finish();
    // The unreadable file keeps its exact bytes even after a change has been saved.
    EXPECT_EQ(fileBytes(), "VOX \x96");
    EXPECT_TRUE(std::filesystem::exists(folder / "figure.recovered.vox"));
}

} // namespace
