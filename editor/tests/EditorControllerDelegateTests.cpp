#include "EditorHarness.h"

#include <Voxmere/EditorController.h>
#include <Voxmere/AimAndColorEntry.h>
#include <Voxmere/AimMark.h>
#include <Voxmere/EditorControllerDelegate.h>
#include <Voxmere/PaletteStrip.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>
#include <Voxmere/renderSettingsForRun.h>
#include <VoxmereTesting/CoutCapture.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VoxmereTesting::InputFrame;

struct RecordingDelegate : Voxmere::EditorControllerDelegate {
    void editorControllerDidLoadScene(std::shared_ptr<Voxmere::EditorController>, bool takenAsWritten) override
    {
        calls.push_back(takenAsWritten ? "loaded whole" : "loaded in part");
    }
    // The scene as the scene line writes it, and the changes.
    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& applied,
                      Taking taking) override
    {
        if (taking != Taking::step) {
            return;
        }
        std::string text = "changed {\"cubes\": [";
        for (const auto& [cell, color] : scene.cubes()) {
            text += (text.ends_with("[") ? "[" : ",[") + std::to_string(cell.x) + "," + std::to_string(cell.y) + ","
                    + std::to_string(cell.z) + "," + std::to_string(color.red) + "," + std::to_string(color.green) + ","
                    + std::to_string(color.blue) + "]";
        }
        calls.push_back(text + "]}");
        steps.push_back(applied);
    }

    std::vector<std::string> calls;
    std::vector<std::vector<VoxmereScene::SceneChange>> steps;
};

class EditorControllerDelegateTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so delegate already points to the
    // recorder although it is declared after the harness.
    EditorControllerDelegateTest() { harness.settings.delegate = delegate; }

    // One input makes one frame, and empty braces are a frame without input. The list is taken by
    // value so that the inputs can be moved into the harness.
    void frames(std::vector<InputFrame> inputs)
    {
        for (auto& input : inputs) {
            harness.step(std::move(input));
        }
    }

    // The scene lines printed, as the delegate would be told them.
    std::vector<std::string> printedScenes()
    {
        std::vector<std::string> scenes;
        // Taking the output also empties it, so a second call returns just the scenes printed
        // since the first.
        std::istringstream lines(output.take());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("serializedString:", 0) == 0) {
                // The prefix "serializedString:" has 17 characters. What follows is the scene
                // itself, and "changed " in front gives it the delegate's form.
                scenes.push_back("changed " + line.substr(17));
            }
        }
        return scenes;
    }

    // Declared before the harness, so it catches what the editor prints from its construction on
    // and is destroyed after it.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(EditorControllerDelegateTest, EveryPlacementAndRemovalByKeyOrButtonHandsOverTheSceneAsPrinted)
{
    frames({ {}, { .use = true }, {}, { .click = true }, {} });

    EXPECT_THAT(delegate->calls, ElementsAre("changed {\"cubes\": [[6,0,0,255,255,255]]}", "changed {\"cubes\": []}"));
    EXPECT_EQ(printedScenes(), delegate->calls);
}

// Keeps white as another colour, as a full palette keeps a colour it has no room for.
struct KeepingDelegate : RecordingDelegate {
    std::vector<VoxmereScene::SceneChange>
    editorControllerKeptColors(std::shared_ptr<Voxmere::EditorController>,
                               std::vector<VoxmereScene::SceneChange> step) override
    {
        for (auto& change : step) {
            if (change.after == VoxmereScene::Color { 255, 255, 255 }) {
                change.after = VoxmereScene::Color { 250, 2, 3 };
            }
        }
        return step;
    }
};

TEST_F(EditorControllerDelegateTest, ACubeIsPlacedInTheColourTheDelegateKeepsIt)
{
    auto keeping = std::make_shared<KeepingDelegate>();
    harness.settings.delegate = keeping;
    frames({ {}, { .use = true }, {}, { .use = true }, {}, { .wheelY = 1 }, { .use = true }, {} });

    const VoxmereScene::Color next = harness.editor->cursorColor();
    ASSERT_NE(next, (VoxmereScene::Color { 255, 255, 255 }));
    EXPECT_THAT(keeping->calls,
                ElementsAre("changed {\"cubes\": [[6,0,0,250,2,3]]}", "changed {\"cubes\": []}",
                            "changed {\"cubes\": [[6,0,0," + std::to_string(next.red) + "," + std::to_string(next.green)
                                + "," + std::to_string(next.blue) + "]]}"));
    EXPECT_EQ(printedScenes(), keeping->calls);
}

TEST_F(EditorControllerDelegateTest, UndoAndRedoHandOverTheSceneAsPrinted)
{
    frames({ {}, { .use = true }, {}, { .shortcuts = { "Ctrl+z" } }, { .shortcuts = { "Ctrl+y" } } });

    EXPECT_THAT(delegate->calls, ElementsAre("changed {\"cubes\": [[6,0,0,255,255,255]]}", "changed {\"cubes\": []}",
                                             "changed {\"cubes\": [[6,0,0,255,255,255]]}"));
    EXPECT_EQ(printedScenes(), delegate->calls);
    const VoxmereScene::Cell cell { 6, 0, 0 };
    const VoxmereScene::Color white { 255, 255, 255 };
    EXPECT_THAT(delegate->steps, ElementsAre(ElementsAre(VoxmereScene::SceneChange { cell, std::nullopt, white }),
                                             ElementsAre(VoxmereScene::SceneChange { cell, white, std::nullopt }),
                                             ElementsAre(VoxmereScene::SceneChange { cell, std::nullopt, white })));
}

TEST_F(EditorControllerDelegateTest, ATouchPlacementHandsOverTheSceneWithoutPrintingIt)
{
    // This point on the screen leads to the same cell, 6,0,0, as the use key.
    frames({ {}, { .touches = { { 480, 309 } } }, {} });

    EXPECT_THAT(delegate->calls, ElementsAre("changed {\"cubes\": [[6,0,0,255,255,255]]}"));
    EXPECT_TRUE(printedScenes().empty());
}

TEST_F(EditorControllerDelegateTest, TheLoadedSceneIsReportedWithWhetherItWasTakenWhole)
{
    struct Case {
        std::shared_ptr<std::string> text;
        std::vector<std::string> calls;
    };
    // Without a text there is no report at all. One bad entry, such as [1,2] with too few numbers,
    // makes the load partial, and so does a text that is no scene.
    const Case cases[] = {
        { nullptr, {} },
        { std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0]]})"), { "loaded whole" } },
        { std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0],[1,2]]})"), { "loaded in part" } },
        { std::make_shared<std::string>("not a scene"), { "loaded in part" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text ? *test.text : "no text");
        VoxmereTesting::EditorHarness loading;
        auto recording = std::make_shared<RecordingDelegate>();
        loading.settings.delegate = recording;
        loading.settings.serializedScene = test.text;

        loading.step();
        // A second frame shows that the load is reported once and not again with each frame.
        loading.step();

        EXPECT_EQ(recording->calls, test.calls) << (test.text ? *test.text : "no text");
    }
}

TEST_F(EditorControllerDelegateTest, AnOpenedSceneIsDrawnInItsOrderAndReportedWithWhetherItWasReadWhole)
{
    for (const bool whole : { true, false }) {
        VoxmereTesting::EditorHarness loading;
        auto recording = std::make_shared<RecordingDelegate>();
        loading.settings.delegate = recording;
        VoxmereScene::Scene scene;
        scene.place({ { 3, 0, 0 }, { 1, 2, 3 } });
        scene.place({ { -1, 4, 2 }, { 4, 5, 6 } });
        loading.settings.openedScene = scene;
        loading.settings.openedSceneWhole = whole;
        loading.settings.serializedScene = std::make_shared<std::string>(R"({"cubes": [[9,9,9,0,0,0]]})");

        loading.step();

        EXPECT_THAT(recording->calls, ElementsAre(whole ? "loaded whole" : "loaded in part"));
        EXPECT_EQ(loading.editor->sceneEditor->scene().cubes(), scene.cubes()) << "the text is not read";
        EXPECT_TRUE(loading.renderer->drawnCubes().contains({ -1, 4, 2 }));
        EXPECT_EQ(loading.renderer->drawnCubes().size(), 2u);
        EXPECT_EQ(loading.editor->sceneEditor->nextUndo(), std::nullopt) << "opening is no step";
        EXPECT_FALSE(loading.editor->sceneToOpen().has_value()) << "the opened scene is kept twice";
    }
    output.take();
}

} // namespace

namespace {

using VoxmereScene::Color;

// The same colour as the first cube in the scene text below: 0x8B is 139, 0x45 is 69 and 0x13 is
// 19.
constexpr Color brown { 0x8B, 0x45, 0x13 };

// A brown cube 20 units ahead on the camera's line of sight, and one further on.
class AimAndColorEntryInTheEditorTest : public EditorControllerDelegateTest {
protected:
    AimAndColorEntryInTheEditorTest()
    {
        harness.settings.serializedScene
            = std::make_shared<std::string>(R"({"cubes": [[20,0,0,139,69,19],[30,0,0,1,2,3]]})");
    }

    VoxmereScene::Cell cursorCell()
    {
        auto cursor = DrovikUtils::getObjectPosition(harness.editor->cursorCube);
        // Positions are floats, and the casts cut towards zero. That is exact for a cursor on
        // whole cells, where 19.0 gives 19, but would be off for a negative fraction.
        return { static_cast<int>(cursor->x), static_cast<int>(cursor->y), static_cast<int>(cursor->z) };
    }
};

TEST_F(AimAndColorEntryInTheEditorTest, AimPutsTheCursorBeforeTheFaceAndTheStatusLineSaysSo)
{
    // The camera takes its view at the end of the first frame.
    frames({ {}, {} });
    EXPECT_EQ(cursorCell(), (VoxmereScene::Cell { 6, 0, 0 }));
    frames({ { .shortcuts = { "Tab" } }, {} });
    EXPECT_EQ(cursorCell(), (VoxmereScene::Cell { 19, 0, 0 }));
    ASSERT_NE(harness.editor->viewAids, nullptr);
    ASSERT_NE(harness.editor->viewAids->statusLine, nullptr);
    EXPECT_THAT(harness.editor->viewAids->statusLine->shownText,
                testing::EndsWith("not saved: no scene file  \u00b7  aim"));
    ASSERT_NE(harness.editor->viewAids->aimMark->shown, nullptr);

    frames({ { .use = true }, {} });
    EXPECT_THAT(delegate->calls, ElementsAre("loaded whole", R"(changed {"cubes": [[20,0,0,139,69,19],[30,0,0,1,2,3],)"
                                                             R"([19,0,0,255,255,255]]})"));
    frames({ { .shortcuts = { "Tab" } }, {} });
    EXPECT_EQ(cursorCell(), (VoxmereScene::Cell { 6, 0, 0 }));
    EXPECT_THAT(harness.editor->viewAids->statusLine->shownText, testing::EndsWith("not saved: no scene file"));
    EXPECT_EQ(harness.editor->viewAids->aimMark->shown, nullptr);
}

TEST_F(AimAndColorEntryInTheEditorTest, PaintingAndRemovingAreOneStepEachPrintedAndHandedOverOnce)
{
    frames({ {},
             { .shortcuts = { "Tab" } },
             { .shortcuts = { "7" } },
             { .shortcuts = { "r" } },
             { .shortcuts = { "x" } },
             { .shortcuts = { "x" } },
             { .shortcuts = { "Ctrl+z" } },
             { .shortcuts = { "Ctrl+z" } },
             { .shortcuts = { "Ctrl+z" } } });

    const std::string painted = R"({"cubes": [[20,0,0,0,0,255],[30,0,0,1,2,3]]})";
    const std::string opened = R"({"cubes": [[20,0,0,139,69,19],[30,0,0,1,2,3]]})";
    EXPECT_THAT(delegate->calls,
                ElementsAre("loaded whole", "changed " + painted, R"(changed {"cubes": [[30,0,0,1,2,3]]})",
                            R"(changed {"cubes": []})", R"(changed {"cubes": [[30,0,0,1,2,3]]})", "changed " + painted,
                            "changed " + opened));
    std::vector<std::string> changes(delegate->calls.begin() + 1, delegate->calls.end());
    EXPECT_EQ(printedScenes(), changes);
}

TEST_F(AimAndColorEntryInTheEditorTest, PickedAndTypedColoursAreTheNinthAndTheWheelGoesOnFromTheEight)
{
    frames({ {}, { .wheelY = 1 }, { .shortcuts = { "Tab" } }, { .shortcuts = { "p" } }, {} });
    EXPECT_EQ(harness.editor->cursorColor(), brown);
    ASSERT_NE(harness.editor->viewAids, nullptr);
    EXPECT_EQ(harness.editor->viewAids->paletteStrip->shownNinth, brown);
    EXPECT_EQ(harness.editor->viewAids->paletteStrip->shownIndex, 8) << "none of the eight framed";

    frames({ { .wheelY = 1 }, {} });
    EXPECT_EQ(harness.editor->cursorColorIndex(), 2) << "yellow was current before the pick";
    EXPECT_EQ(harness.editor->cursorColor(), (Color { 0, 255, 255 }));
    frames({ { .shortcuts = { "9" } } });
    EXPECT_EQ(harness.editor->cursorColor(), brown);

    frames({ { .shortcuts = { "Enter" }, .typed = "#0a0B" } });
    EXPECT_TRUE(harness.input->textEntryOpen) << "the entry takes the keys until it closes";
    frames({ { .typed = "0c\r" } });
    EXPECT_FALSE(harness.input->textEntryOpen);
    EXPECT_EQ(harness.editor->cursorColor(), (Color { 10, 11, 12 }));
    frames({ { .use = true }, {} });
    EXPECT_EQ(delegate->calls.back(), R"(changed {"cubes": [[20,0,0,139,69,19],[30,0,0,1,2,3],[19,0,0,10,11,12]]})");

    frames({ { .shortcuts = { "Enter" }, .typed = "12\x1b" } });
    EXPECT_FALSE(harness.input->textEntryOpen);
    EXPECT_EQ(harness.editor->cursorColor(), (Color { 10, 11, 12 }));
}

TEST_F(AimAndColorEntryInTheEditorTest, InTheSelfCheckNothingOfThemIsDrawn)
{
    harness.settings.renderSettings = Voxmere::renderSettingsForRun(true, nullptr, nullptr);
    frames({ {}, { .shortcuts = { "Tab" } }, { .shortcuts = { "Enter" } }, {} });
    EXPECT_EQ(harness.editor->aimAndColorEntry->entryLine, nullptr);
    EXPECT_THAT(harness.renderer->calls, testing::Not(testing::Contains(testing::HasSubstr("aim mark"))));
}

} // namespace
