/*
 * Checks the status line at three levels: the pixels it paints, the text it builds for a scene
 * file's state, and what a running editor shows. The painting tests drive a StatusLine directly
 * and read its surface back through coverage(). The wording tests call the static keptText() with
 * hand-made save states, so no file is touched. The editor tests step an EditorHarness frame by
 * frame and read shownText, the last one holding a save open to catch the state in between.
 */
#include "EditorHarness.h"

#include <Voxmere/SceneAutosave.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>

#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>
#include <VoxmereText/TextPainter.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string_view>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::StatusLine;

// The three counts need not add up to the area looked at: a pixel matching none of the tests in
// coverage(), such as a faint stroke edge, is left out.
struct Coverage {
    int light = 0;
    int band = 0;
    int clear = 0;
};

// What the line's image holds: text pixels, the dark band and transparent pixels, in columns from..to.
Coverage coverage(const std::shared_ptr<VostrelCore::Object>& line, int from, int to)
{
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(line)->material->surface;
    Coverage counted;
    for (int y = 0; y < surface->h; y++) {
        // Rows are pitch bytes apart, which may be more than the width times four, so the offset
        // is taken on a byte pointer before the cast. Reading Uint32 values requires a surface of
        // four bytes per pixel, and the caller must keep the columns inside its width.
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = from; x < to; x++) {
            Uint8 red, green, blue, alpha;
            SDL_GetRGBA(row[x], surface->format, &red, &green, &blue, &alpha);
            // Strokes, whole or at their edges.
            counted.light += red > 128 && red == green && green == blue && alpha > 170;
            // The bare band is exactly black at alpha 170. Strokes lie above that alpha, so no
            // pixel counts as both.
            counted.band += red == 0 && green == 0 && blue == 0 && alpha == 170;
            counted.clear += alpha == 0;
        }
    }
    return counted;
}

TEST(StatusLine, PaintsItsTextOnABandAsLongAsTheTextInTheTopLeftCorner)
{
    VoxmereTesting::EditorHarness harness;
    auto painter = VoxmereText::TextPainter::open(14);
    ASSERT_NE(painter, nullptr);
    StatusLine status(toNotNull(harness.context), std::move(painter));
    status.show("Cell 6,0,0");

    auto position = DrovikUtils::getObjectPosition(status.line);
    EXPECT_EQ(position->x, 8);
    EXPECT_EQ(position->y, 8);
    EXPECT_EQ(*status.line->getClassIdentifier(), "Screen Overlay");
    const Coverage text = coverage(status.line, 0, 100);
    EXPECT_GT(text.light, 20);
    EXPECT_GT(text.band, 100);
    // Ten characters at size 14 end well before column 300, so from there on the image must be
    // transparent; a band drawn across the full width would fail here.
    const Coverage beyond = coverage(status.line, 300, StatusLine::width);
    EXPECT_EQ(beyond.light + beyond.band, 0);
    EXPECT_GT(beyond.clear, 0);
}

TEST(StatusLine, IsRepaintedOnlyWhenItsTextChanges)
{
    VoxmereTesting::EditorHarness harness;
    StatusLine status(toNotNull(harness.context), VoxmereText::TextPainter::open(14));
    // Taken once and kept through all the calls to show(), so the test also relies on the line
    // repainting this same material rather than replacing it.
    auto material = DrovikUtils::getObjectSurfaceMaterial(status.line)->material;
    status.show("1 cube");
    // Cleared by hand, so that a true value later can only come from a show() after this point.
    material->needsTextureUpdate = false;
    status.show("1 cube");
    EXPECT_FALSE(material->needsTextureUpdate);
    status.show("2 cubes");
    EXPECT_TRUE(material->needsTextureUpdate);
    // The list is matched whole: a renderer call for the repeated "1 cube" would add an entry and
    // fail.
    EXPECT_THAT(harness.renderer->calls, ElementsAre("added status line", "update status line"));
}

TEST(StatusLine, TheEditorsLineGivesTheCellTheCubesAndWhereTheSceneIsKept)
{
    VoxmereTesting::EditorHarness harness;
    harness.settings.serializedScene = std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0]]})");
    // Two steps, because the first frame is drawn before the camera's first step and the cell is
    // read from the second.
    harness.step();
    harness.step();

    ASSERT_NE(harness.editor->viewAids->statusLine, nullptr);
    EXPECT_EQ(harness.editor->viewAids->statusLine->shownText,
              "Cell 6,0,0  \u00b7  1 cube  \u00b7  not saved: no scene file");
}

TEST(StatusLine, SaysWhetherTheNewestChangeIsInTheFile)
{
    using Stage = VoxmereStorage::SceneFile::SaveState::Stage;
    const struct {
        VoxmereStorage::SceneFile::SaveState state;
        const char* text;
    } cases[] = {
        { { Stage::fresh, "" }, "castle.json, new" },
        { { Stage::saved, "" }, "castle.json, saved" },
        { { Stage::saving, "" }, "castle.json, saving\u2026" },
        { { Stage::failed, "No space left on device" }, "castle.json, not saved: No space left on device" },
        { { Stage::saved, "", "castle.json: changed by another program" },
          "castle.json, saved (castle.json: changed by another program)" },
    };
    for (const auto& c : cases) {
        // Only the file name survives from the path: "/home/me/" appears in none of the expected
        // texts.
        EXPECT_EQ(StatusLine::keptText("/home/me/castle.json", c.state), c.text);
    }
}

// The std::string fill constructor repeats a single char, which cannot build a run of a letter
// that takes two bytes. A count of zero gives an empty string.
std::string repeated(const std::string& text, int times)
{
    std::string repeats;
    for (int index = 0; index < times; index++) {
        repeats += text;
    }
    return repeats;
}

TEST(StatusLine, ALongNameIsShortenedInTheMiddleAndTheStateKept)
{
    using Stage = VoxmereStorage::SceneFile::SaveState::Stage;
    // 36 letters and ".vox" make 40 characters, the longest name kept whole. Beyond that, 19
    // leading characters, the ellipsis and 20 trailing ones remain, again 40. The 41-character
    // name thus keeps "b" and 18 letters in front, and 16 letters and ".vox" behind.
    const std::string longest = std::string(36, 'a') + ".vox";
    // 5 + 187 + 8 = 200 characters. The accented name below has 55 letters in 104 bytes; a tail of
    // 20 bytes would start in the middle of a letter, so the limits must count letters.
    const std::string twoHundred = "start" + std::string(187, 'x') + "end.json";
    // A name of two-byte letters: the cut falls between whole letters.
    const std::string accented = "b" + repeated("\u00e9", 49) + ".json";
    const struct {
        const char* name;
        std::string file;
        std::string text;
    } cases[] = {
        { "at the limit", longest, longest + ", saved" },
        { "a long title", "castle-of-the-north-tower-in-the-long-winter-2026.json",
          "castle-of-the-north\u2026ong-winter-2026.json, saved" },
        { "one over", "b" + longest, "b" + std::string(18, 'a') + "\u2026" + std::string(16, 'a') + ".vox, saved" },
        { "two hundred", twoHundred,
          "start" + std::string(14, 'x') + "\u2026" + std::string(12, 'x') + "end.json, saved" },
        { "two-byte letters", accented,
          "b" + repeated("\u00e9", 18) + "\u2026" + repeated("\u00e9", 15) + ".json, saved" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusLine::keptText("/home/me/" + c.file, { Stage::saved, "" }), c.text) << c.name;
    }
}

// A 200-character name of the widest letters, after cells and cube counts far beyond a scene's.
TEST(StatusLine, TheStateOfALongNameFitsOnTheLine)
{
    using Stage = VoxmereStorage::SceneFile::SaveState::Stage;
    auto painter = VoxmereText::TextPainter::open(14);
    ASSERT_NE(painter, nullptr);
    const std::string name = std::string(195, 'W') + ".json";
    const std::string cells = "Cell -10000,-10000,-10000  \u00b7  10000000 cubes  \u00b7  ";
    // The text needs its painted width plus a margin on both sides. The surface belongs to the
    // caller and is freed here; a null one counts as not fitting, and SDL_FreeSurface accepts it.
    auto fits = [&painter](const std::string& text) {
        SDL_Surface* painted = painter->paint(text, { 255, 255, 255, 255 });
        const bool fitting = painted && painted->w + 2 * StatusLine::margin <= StatusLine::width;
        SDL_FreeSurface(painted);
        return fitting;
    };
    // Shows that the unshortened name overflows the line, without which the next check would prove
    // nothing about the shortening.
    ASSERT_FALSE(fits(cells + name + ", saving\u2026")) << "the whole name would not fit";
    EXPECT_TRUE(fits(cells + StatusLine::keptText("/home/me/" + name, { Stage::saving, "" })));
}

TEST(StatusLine, TheEditorsLineFollowsTheSavesOfItsSceneFile)
{
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    std::promise<void> written;
    // A shared future can be copied, and so can the writer lambda that captures it. The writer
    // blocks on it until the promise is set, which keeps the save in its "saving" stage for as
    // long as the test needs.
    auto writing = written.get_future().share();
    auto sceneFile = std::make_shared<VoxmereStorage::SceneFile>(
        folder / "castle.json", [writing](const std::filesystem::path&, std::string_view) { writing.wait(); });
    VoxmereTesting::EditorHarness harness;
    harness.settings.sceneFile = sceneFile;
    // Built over the same SceneFile as the settings hold, so the changes handed over here are the
    // ones whose state the line shows.
    harness.settings.delegate = std::make_shared<Voxmere::SceneAutosave>(toNotNull(sceneFile));
    auto shown = [&harness](VoxmereTesting::InputFrame frame) {
        harness.step(frame);
        return harness.editor->viewAids->statusLine->shownText;
    };

    // The first frame is drawn before the camera's first step.
    shown({});
    // The frame that places the cube still shows the count and state from before it; both change
    // one frame later.
    EXPECT_EQ(shown({ .use = true }), "Cell 6,0,0  \u00b7  0 cubes  \u00b7  castle.json, new");
    EXPECT_EQ(shown({}), "Cell 6,0,0  \u00b7  1 cube  \u00b7  castle.json, saving\u2026");
    // The writer must be released before finish(), which would otherwise wait for a write that
    // cannot end.
    written.set_value();
    sceneFile->finish();
    EXPECT_EQ(shown({}), "Cell 6,0,0  \u00b7  1 cube  \u00b7  castle.json, saved");
}

} // namespace
