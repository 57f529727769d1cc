#include "EditorHarness.h"

#include <Voxmere/ControlsHelp.h>
#include <Voxmere/GroundGrid.h>
#include <Voxmere/PaletteStrip.h>
#include <Voxmere/SceneAutosave.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/TestRunner.h>
#include <Voxmere/ViewAids.h>
#include <Voxmere/renderSettingsForRun.h>

#include <VoxmereStorage/SceneFile.h>
#include <VoxmereText/TextPainter.h>
#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::Contains;
using testing::Not;
using VostrelCore::Utils::Shortcuts::toNotNull;
using VoxmereTesting::InputFrame;

constexpr auto help = "F1";

class ControlsHelpTest : public testing::Test {
protected:
    void frame(InputFrame input) { harness.step(std::move(input)); }
    bool helpOpen() const
    {
        // viewAids stays null in a run with a test runner, so each pointer is tested, and a
        // missing help counts as closed.
        return harness.editor->viewAids && harness.editor->viewAids->controlsHelp
               && harness.editor->viewAids->controlsHelp->isOpen();
    }
    // Counts over the whole life of the harness, as the calls are not cleared between frames; a
    // second opening therefore gives 2.
    int count(const std::string& call) const
    {
        const auto& calls = harness.renderer->calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Returns a copy, so a position taken before some frames can be compared with the one after
    // them.
    DrovikVector cameraPosition() const { return *DrovikUtils::getObjectPosition(harness.editor->camera); }
    static bool samePlace(const DrovikVector& one, const DrovikVector& other)
    {
        // Exact comparison is meant: a camera that took no input keeps the very same numbers.
        return one.x == other.x && one.y == other.y && one.z == other.z;
    }

    // Declared before the harness, so it outlives it.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
};

TEST_F(ControlsHelpTest, F1OpensTheHelpAndItStaysUntilAKeyOrButtonGoesDown)
{
    frame({});
    EXPECT_FALSE(helpOpen());
    frame({ .shortcuts = { help }, .keyDown = true });
    EXPECT_TRUE(helpOpen()) << "the F1 press itself does not close what it opened";
    EXPECT_EQ(count("added controls help"), 1);

    // A turn of the wheel, a release, a held key's repeats: no press.
    frame({ .wheelY = 1 });
    frame({});
    frame({ .up = true });
    EXPECT_TRUE(helpOpen());
    EXPECT_EQ(harness.editor->cursorColorIndex(), 1) << "the wheel still picks the colour";

    frame({ .shortcuts = { help }, .keyDown = true });
    EXPECT_FALSE(helpOpen()) << "F1 again closes it";
    EXPECT_EQ(count("removed controls help"), 1);
    frame({ .shortcuts = { help }, .keyDown = true });
    EXPECT_TRUE(helpOpen()) << "and opens it again";
    EXPECT_EQ(count("added controls help"), 2);
}

TEST_F(ControlsHelpTest, ThePressThatClosesTheHelpDoesNothingElse)
{
    const struct {
        const char* name;
        InputFrame press;
    } cases[] = {
        { "the use key", { .use = true, .keyDown = true } },
        { "a mouse button", { .click = true, .keyDown = true } },
        { "a movement key", { .up = true, .rise = true, .keyDown = true } },
        { "Escape", { .exit = true, .keyDown = true } },
        { "undo", { .sink = true, .shortcuts = { "Ctrl+z" }, .keyDown = true } },
        { "G", { .shortcuts = { "g" }, .keyDown = true } },
        { "F12", { .shortcuts = { "F12" }, .keyDown = true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VoxmereTesting::EditorHarness fresh;
        std::swap(harness, fresh);
        frame({});
        // One cube at the cursor, so that a placement, a removal or an undo would show.
        frame({ .use = true, .keyDown = true });
        frame({});
        ASSERT_EQ(harness.renderer->drawnCubes().size(), 1u);
        frame({ .shortcuts = { help }, .keyDown = true });
        const DrovikVector before = cameraPosition();

        // Reaching the end of the frame at all shows that Escape did not end the program.
        frame(c.press);
        frame({});
        EXPECT_FALSE(helpOpen());
        EXPECT_EQ(harness.renderer->drawnCubes().size(), 1u);
        EXPECT_EQ(cameraPosition().x, before.x);
        EXPECT_EQ(cameraPosition().y, before.y);
        EXPECT_EQ(cameraPosition().z, before.z);
        EXPECT_TRUE(harness.editor->viewAids->groundGrid->shown);
        EXPECT_THAT(harness.renderer->calls, Not(Contains("removed 0,0,0"))) << "a picture frame takes the cursor out";
    }
    output.take();
}

TEST_F(ControlsHelpTest, AHeldClosingPressIsTakenUntilReleasedAndTheNextPressActs)
{
    const struct {
        const char* name;
        InputFrame press;
        // What the poll shows once the key repeats or the button stays down.
        InputFrame repeat;
    } cases[] = {
        { "the use key", { .use = true, .keyDown = true }, { .use = true } },
        { "a mouse button", { .click = true, .keyDown = true }, { .click = true } },
        { "a movement key", { .up = true, .keyDown = true }, { .up = true } },
        { "Escape", { .exit = true, .keyDown = true, .held = true }, { .exit = true, .held = true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VoxmereTesting::EditorHarness fresh;
        std::swap(harness, fresh);
        frame({});
        frame({ .shortcuts = { help }, .keyDown = true });
        const DrovikVector before = cameraPosition();
        output.take();

        frame(c.press);
        EXPECT_FALSE(helpOpen());
        // Held past the repeat delay, then repeating for a while; a repeat of F1 is no press either.
        for (int index = 0; index < 5; index++) {
            frame({ .held = true });
        }
        for (int index = 0; index < 30; index++) {
            frame(c.repeat);
        }
        frame({ .shortcuts = { help }, .held = true });
        frame({});
        frame({});
        EXPECT_FALSE(helpOpen());
        EXPECT_EQ(harness.renderer->drawnCubes().size(), 0u);
        EXPECT_TRUE(samePlace(cameraPosition(), before));
        EXPECT_EQ(output.take().find("Use key pressed"), std::string::npos);

        // Released: the next press acts as any other.
        frame({ .use = true, .keyDown = true });
        frame({});
        EXPECT_EQ(harness.renderer->drawnCubes().size(), 1u);
        frame({ .up = true, .keyDown = true });
        EXPECT_FALSE(samePlace(cameraPosition(), before));
    }
    output.take();
}

TEST_F(ControlsHelpTest, AWindowCloseWhileThePressIsTakenStillEnds)
{
    frame({});
    frame({ .shortcuts = { help }, .keyDown = true });
    // Runs in a child process, so the sheet closes and the program ends there while the sheet in
    // this process stays open for the next part.
    EXPECT_EXIT(frame({ .use = true, .keyDown = true, .windowClose = true }), testing::ExitedWithCode(10), "")
        << "in the poll that closes the help";
    // Closes the sheet here, and the next frame still has the key down without a new press, so the
    // window's close arrives while input is being withheld.
    frame({ .use = true, .keyDown = true });
    frame({ .use = true });
    EXPECT_EXIT(frame({ .use = true, .windowClose = true }), testing::ExitedWithCode(10), "")
        << "while the closing key is still held";
    output.take();
}

// What a painted sheet holds: strokes of keys (yellow) and of what they do (white) left and right of the middle,
// the panel's pixels, and the rows the strokes take.
struct SheetPixels {
    explicit SheetPixels(SDL_Surface* surface)
        : surface(surface)
        , top(surface->h)
    {
        for (int y = 0; y < surface->h; y++) {
            for (int x = 0; x < surface->w; x++) {
                const SDL_Color color = pixel(x, y);
                // Strokes, whole or at their edges, blended onto the panel.
                const bool key = color.r > 100 && color.b < color.r * 3 / 4 && color.a >= 220;
                const bool white = color.r > 100 && color.r == color.g && color.g == color.b && color.a >= 220;
                (x < surface->w / 2 ? keyPixels : keyPixelsRight) += key;
                whitePixelsRight += white && x > surface->w / 2;
                panelPixels += color.a >= 220;
                if (key || white) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
    }
    SDL_Color pixel(int x, int y) const
    {
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        SDL_Color color;
        SDL_GetRGBA(row[x], surface->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }

    SDL_Surface* surface;
    int keyPixels = 0, keyPixelsRight = 0, whitePixelsRight = 0, panelPixels = 0;
    int top, bottom = 0, left = std::numeric_limits<int>::max(), right = 0;
};

constexpr int paletteStripHeight
    = Voxmere::PaletteStrip::bottomMargin + 2 * Voxmere::PaletteStrip::padding + Voxmere::PaletteStrip::swatchHeight;

TEST_F(ControlsHelpTest, TheSheetDimsTheWholeWindowUnderAPanelOfKeysAndWhatTheyDo)
{
    frame({});
    frame({ .shortcuts = { help }, .keyDown = true });
    ASSERT_TRUE(helpOpen());
    auto sheet = harness.editor->viewAids->controlsHelp->sheet;
    EXPECT_EQ(*sheet->getClassIdentifier(), "Screen Overlay");
    EXPECT_EQ(DrovikUtils::getObjectPosition(sheet)->x, 0);
    EXPECT_EQ(DrovikUtils::getObjectPosition(sheet)->y, 0);
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(sheet)->material->surface;
    ASSERT_EQ(surface->w, 1024);
    ASSERT_EQ(surface->h, 576);

    const SheetPixels sheetPixels(surface);
    // Corners and edges: the scene dimmed, not hidden.
    for (auto [x, y] : { std::pair { 0, 0 }, { 1023, 0 }, { 0, 575 }, { 1023, 575 }, { 512, 2 }, { 2, 288 } }) {
        const SDL_Color color = sheetPixels.pixel(x, y);
        EXPECT_EQ(color.r + color.g + color.b, 0) << x << "," << y;
        EXPECT_EQ(color.a, 150) << x << "," << y;
    }
    // The panel in the middle: keys in yellow on the left, what they do in white on the right.
    EXPECT_GT(sheetPixels.keyPixels, 500);
    EXPECT_EQ(sheetPixels.keyPixelsRight, 0);
    EXPECT_GT(sheetPixels.whitePixelsRight, 500);
    EXPECT_GT(sheetPixels.panelPixels, 200 * 200);
    // The title, the table and the footer, centred, clear of the palette strip.
    const int line = harness.editor->viewAids->statusLine->height() - 2 * Voxmere::StatusLine::margin;
    EXPECT_GT(sheetPixels.bottom - sheetPixels.top, 14 * line);
    EXPECT_LT(std::abs((sheetPixels.top + sheetPixels.bottom) / 2 - 288), 20);
    EXPECT_LT(sheetPixels.bottom, 576 - paletteStripHeight);
}

// A table taller or wider than the window in the status line's size is painted smaller, whole, between the
// status line and the palette strip.
TEST(ControlsHelp, ATableTooBigForTheWindowIsPaintedSmallerAndWhole)
{
    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<VoxmereText::TextPainter> painter = VoxmereText::TextPainter::open(14);
    ASSERT_NE(painter, nullptr);
    constexpr int width = 800;
    constexpr int height = 450;
    Voxmere::ControlsHelp controlsHelp(toNotNull(harness.context), painter, width, height);
    controlsHelp.open();
    const SheetPixels sheetPixels(DrovikUtils::getObjectSurfaceMaterial(controlsHelp.sheet)->material->surface);
    EXPECT_GT(sheetPixels.keyPixels, 500);
    EXPECT_GT(sheetPixels.top, paletteStripHeight);
    EXPECT_LT(sheetPixels.bottom, height - paletteStripHeight);
    EXPECT_GT(sheetPixels.left, 0);
    EXPECT_LT(sheetPixels.right, width - 1);
}

TEST_F(ControlsHelpTest, NothingOfItIsMadeWithATestRunnerAttached)
{
    struct Runner : Voxmere::TestRunner {
        void step() override { }
    };
    harness.settings.testRunner = std::make_shared<Runner>();
    harness.settings.renderSettings = Voxmere::renderSettingsForRun(true, nullptr, nullptr);
    frame({});
    frame({ .shortcuts = { help }, .keyDown = true });
    frame({ .use = true, .keyDown = true });
    EXPECT_EQ(harness.editor->viewAids, nullptr);
    EXPECT_THAT(harness.renderer->calls, Not(Contains("added controls help")));
}

// A scene file in a folder of its own, with or without a file at its path.
class ControlsHintTest : public ControlsHelpTest {
protected:
    // The scene file is finished here, while its folder still exists; the members are destroyed
    // after this.
    void TearDown() override
    {
        if (sceneFile) {
            sceneFile->finish();
        }
    }
    // Has to be called before the first frame, as it fills the settings the editor starts from.
    void open(bool fileThere)
    {
        const auto path = folder / "castle.json";
        if (fileThere) {
            // The stream is a temporary, closed at the end of the statement, so the empty scene is
            // written before SceneFile is given the path.
            std::ofstream(path) << R"({"cubes": []})";
        }
        sceneFile = std::make_shared<VoxmereStorage::SceneFile>(path);
        harness.settings.sceneFile = sceneFile;
        harness.settings.delegate = std::make_shared<Voxmere::SceneAutosave>(toNotNull(sceneFile));
        harness.settings.serializedScene = sceneFile->text();
    }
    // The hint is on screen while it has been added more often than removed.
    bool hintShown() const { return count("added controls hint") > count("removed controls hint"); }

    VoxmereTesting::ScratchFolder scratch;
    // Refers into scratch, which therefore has to be declared first.
    const std::filesystem::path& folder = scratch.path;
    std::shared_ptr<VoxmereStorage::SceneFile> sceneFile;
};

TEST_F(ControlsHintTest, AFirstStartHintsAtF1BelowTheStatusLine)
{
    open(false);
    frame({});
    ASSERT_TRUE(hintShown());
    const auto hint = harness.editor->viewAids->controlsHelp->hint;
    EXPECT_EQ(hint->shownText, "F1: controls");
    // The hint has to start below the status line's lower edge, by less than 10 pixels.
    const int statusBottom = Voxmere::StatusLine::top + harness.editor->viewAids->statusLine->height();
    EXPECT_GT(DrovikUtils::getObjectPosition(hint->line)->y, statusBottom);
    EXPECT_LT(DrovikUtils::getObjectPosition(hint->line)->y, statusBottom + 10);
    frame({});
    EXPECT_TRUE(hintShown()) << "it stays";
}

TEST_F(ControlsHintTest, NoHintWhenTheSceneFileIsThereOrThereIsNone)
{
    open(true);
    frame({});
    EXPECT_EQ(count("added controls hint"), 0);

    // The second case, an editor whose settings name no scene file, so there is no first start to
    // speak of.
    VoxmereTesting::EditorHarness withoutFile;
    withoutFile.step();
    EXPECT_THAT(withoutFile.renderer->calls, Not(Contains("added controls hint")));
}

TEST_F(ControlsHintTest, TheHintGoesForGoodWithTheFirstHelpOrTheFirstChange)
{
    const struct {
        const char* name;
        std::vector<InputFrame> frames;
    } cases[] = {
        { "F1", { { .shortcuts = { help }, .keyDown = true } } },
        { "a placement", { { .use = true, .keyDown = true }, {} } },
        { "a touch on the button", { { .touches = { { 500, 200 } } } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VoxmereTesting::EditorHarness fresh;
        std::swap(harness, fresh);
        if (sceneFile) {
            sceneFile->finish();
            std::filesystem::remove_all(folder / "castle.json");
        }
        open(false);
        frame({});
        ASSERT_TRUE(hintShown());
        for (const auto& input : c.frames) {
            frame(input);
        }
        EXPECT_FALSE(hintShown());
        // Whatever comes next, the help opened and closed or a change taken back.
        frame({ .keyDown = true });
        frame({ .shortcuts = { "Ctrl+z" }, .keyDown = true });
        frame({ .shortcuts = { help }, .keyDown = true });
        frame({ .keyDown = true });
        EXPECT_FALSE(hintShown());
    }
}

} // namespace
