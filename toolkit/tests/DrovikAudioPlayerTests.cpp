/*
 * Checks how DrovikAudioPlayer turns a JSON description file into a Sound or Music entry and plays
 * it. A test writes the description into a scratch folder, then hands its path to loadAudioJSON or
 * play. The same path text is the key in the playables map, so the tests look there to see what
 * was loaded and whether a failure left anything behind. SDL_mixer's own state tells whether audio
 * is really playing. The last test shuts the audio subsystem down first, so that its player finds
 * no device.
 */
#include "../../audio/tests/TestAudioFiles.h"

#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>
#include <VostrelSonvik/Music.h>
#include <VostrelSonvik/Sound.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using VostrelSonvikTests::ScratchFolder;
using VostrelSonvikTests::text;
using VostrelSonvikTests::writeFile;
using VostrelSonvikTests::writeWaveFile;

// A real Ogg file from the test data folder, used where an entry has to load as Music.
const std::string oggPath = std::string(TEST_DATA_DIR) + "/tone.ogg";

class DrovikAudioPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        player = std::make_shared<DrovikAudioPlayer>();
        // Three seconds are long enough for the sound to be still playing when a test counts the
        // busy channels right after play.
        writeWaveFile(wavePath, 3.0);
    }

    void describe(const std::string& description) { writeFile(descriptionPath, description); }

    // The wave file with the given JSON text as its "length" ("" leaves the key out).
    void describeWave(const std::string& length)
    {
        // The "comment" key is in the description to show that keys the player does not use do no
        // harm.
        nlohmann::json description = { { "path", wavePath }, { "comment", "ignored" } };
        // Parsing the text, rather than storing it as a string, lets a case supply a value of any
        // JSON type: 60 becomes a number, while "60" in quotes would become a string.
        if (!length.empty()) {
            description["length"] = nlohmann::json::parse(length);
        }
        describe(description.dump());
    }

    std::shared_ptr<DrovikAudioPlayer> player;
    // Declared before the two paths because their initialisers read scratch.path.
    ScratchFolder scratch;
    std::string wavePath = (scratch.path / "long.wav").string();
    std::string descriptionPath = (scratch.path / "audio.json").string();
};

TEST_F(DrovikAudioPlayerTest, StartsWithTheMixerOpenAndNothingLoaded)
{
    EXPECT_TRUE(player->playables.empty());
    // Mix_QuerySpec returns 0 while no audio device is open; the null pointers skip the format
    // details.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);
}

// The declared length decides the type, not the real duration: the same three-second wave file
// becomes Sound or Music as "length" changes. The comparison is a strict "greater than 60", so 60
// gives Sound and 60.5 gives Music. Values of other types follow the JSON library's type order:
// null and booleans rank below numbers and give Sound, while objects, arrays and strings rank
// above them and give Music, even when empty.
TEST_F(DrovikAudioPlayerTest, LengthAboveSixtySelectsMusicUnderTheJsonOrdering)
{
    const struct {
        std::string length;
        bool music;
    } cases[] = {
        { "60", false },   { "60.5", true },   { "61", true },   { "", false },   { "null", false },
        { "true", false }, { "false", false }, { "-61", false }, { "0", false },  { "1e3", true },
        { "\"1\"", true }, { "\"\"", true },   { "{}", true },   { "[1]", true }, { "59.999", false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE("length " + testCase.length);
        describeWave(testCase.length);
        // Loading explicitly reads the file again on each pass; play would reuse the entry of the
        // pass before.
        player->loadAudioJSON(text(descriptionPath));
        const auto& playable = player->playables.at(descriptionPath);
        EXPECT_EQ(std::dynamic_pointer_cast<VostrelSonvik::Music>(playable) != nullptr, testCase.music);
        EXPECT_EQ(std::dynamic_pointer_cast<VostrelSonvik::Sound>(playable) != nullptr, !testCase.music);
    }
    // The fifteen passes share one path, so each load replaced the same entry.
    EXPECT_EQ(player->playables.size(), 1u);
}

TEST_F(DrovikAudioPlayerTest, ReadsOnlyTheFirstJsonValue)
{
    // Reading stops at the first closing brace. Its length of 185 gives Music; had the second
    // object counted, its length of 1 would have given Sound.
    describe("{\"path\": \"" + oggPath + "\", \"length\": 185} {\"length\": 1} not json at all");
    player->loadAudioJSON(text(descriptionPath));
    EXPECT_NE(std::dynamic_pointer_cast<VostrelSonvik::Music>(player->playables.at(descriptionPath)), nullptr);
}

TEST_F(DrovikAudioPlayerTest, MalformedDescriptionsRaiseTheJsonLibraryErrors)
{
    const std::string endOfInput = "syntax error while parsing value - unexpected end of input; expected '[', '{', "
                                   "or a literal";
    const std::string emptyInput = "[json.exception.parse_error.101] parse error at line 1, column 1: " + endOfInput;
    const struct {
        const char* description; // nullptr: no file at all
        // Separates text that is not JSON from failures of another class: 1e999 is valid syntax
        // but overflows a double, and a well-formed value of the wrong type fails only when it is
        // used.
        bool parseError;
        std::string message;
    } cases[] = {
        { nullptr, true, emptyInput },
        { "", true, emptyInput },
        { "  \n", true, "[json.exception.parse_error.101] parse error at line 2, column 1: " + endOfInput },
        { "{\"path\": ", true, "[json.exception.parse_error.101] parse error at line 1, column 10: " + endOfInput },
        { "{path: 1}", true,
          "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while "
          "parsing object key - invalid literal; last read: '{p'; expected string literal" },
        { "{\"path\": \"\xff\"}", true,
          "[json.exception.parse_error.101] parse error at line 1, column 11: syntax "
          "error while parsing value - invalid string: ill-formed UTF-8 byte; last "
          "read: '\"\xff'" },
        { "{\"length\": 1e999}", false, "[json.exception.out_of_range.406] number overflow parsing '1e999'" },
        { "{}", false, "[json.exception.type_error.302] type must be string, but is null" },
        { "{\"length\": 1}", false, "[json.exception.type_error.302] type must be string, but is null" },
        { "{\"path\": 7}", false, "[json.exception.type_error.302] type must be string, but is number" },
        { "{\"path\": [\"a.wav\"]}", false, "[json.exception.type_error.302] type must be string, but is array" },
        { "null", false, "[json.exception.type_error.302] type must be string, but is null" },
        { "[\"path\"]", false,
          "[json.exception.type_error.305] cannot use operator[] with a string argument with array" },
        { "\"path\"", false,
          "[json.exception.type_error.305] cannot use operator[] with a string argument with string" },
        { "42", false, "[json.exception.type_error.305] cannot use operator[] with a string argument with number" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description ? testCase.description : "(no file)");
        // Clears the file of the previous case, so that the nullptr case really finds none. On the
        // first pass there is nothing to remove, and the result is ignored.
        std::remove(descriptionPath.c_str());
        if (testCase.description) {
            describe(testCase.description);
        }
        try {
            player->play(text(descriptionPath));
            ADD_FAILURE() << "no exception";
        } catch (const nlohmann::json::exception& error) {
            EXPECT_EQ(dynamic_cast<const nlohmann::json::parse_error*>(&error) != nullptr, testCase.parseError);
            EXPECT_EQ(error.what(), testCase.message);
        }
        // Checked after each case, because an entry left behind would make the next play skip
        // reading its description.
        EXPECT_TRUE(player->playables.empty());
    }
}

// A length of 1 takes the Sound path and 185 the Music path, so both loading errors are reached
// with the same missing file.
TEST_F(DrovikAudioPlayerTest, AudioThatCannotBeLoadedRaisesTheLibraryErrorAndIsTriedAgain)
{
    const auto missing = (scratch.path / "missing.wav").string();
    describe(nlohmann::json({ { "path", missing }, { "length", 1 } }).dump());
    EXPECT_THAT([&] { player->play(text(descriptionPath)); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Can't load sound")));
    describe(nlohmann::json({ { "path", missing }, { "length", 185 } }).dump());
    EXPECT_THAT([&] { player->play(text(descriptionPath)); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Can't load music")));
    EXPECT_TRUE(player->playables.empty());

    describeWave("1");
    // Succeeds only if the two failures were not remembered: the name is the same, but its
    // description now points at an existing file.
    player->play(text(descriptionPath));
    EXPECT_EQ(player->playables.size(), 1u);
    // Channel -1 asks for the number of busy channels, so this shows that the failed attempts
    // started nothing.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(DrovikAudioPlayerTest, PlayingANameTwiceReadsItsDescriptionOnce)
{
    describeWave("1");
    player->play(text(descriptionPath));
    const auto first = player->playables.at(descriptionPath);
    // Text that cannot be parsed makes a second read visible, since it would throw.
    describe("this would not parse");
    player->play(text(descriptionPath));
    EXPECT_EQ(player->playables.at(descriptionPath), first);
    // The first playback is still running, so playing the same entry again takes a second channel
    // instead of restarting it.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(DrovikAudioPlayerTest, PlaysMusicAndStopLeavesItPlaying)
{
    describe(nlohmann::json({ { "path", oggPath }, { "length", 185 } }).dump());
    player->play(text(descriptionPath));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The call returns normally, but music goes on playing; stopping by name has no effect on it.
    player->stop(text(descriptionPath));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// The description is broken on purpose: if stop loaded an unknown name first, it would throw here.
TEST_F(DrovikAudioPlayerTest, StoppingANameNeverPlayedReadsNothing)
{
    describe("this would not parse");
    EXPECT_NO_THROW(player->stop(text(descriptionPath)));
    EXPECT_TRUE(player->playables.empty());
}

TEST_F(DrovikAudioPlayerTest, ExplicitLoadReplacesTheEntry)
{
    describeWave("1");
    player->loadAudioJSON(text(descriptionPath));
    // Raising the length from 1 to 100 changes the type, so finding Music under the old key proves
    // that the entry was replaced.
    describeWave("100");
    player->loadAudioJSON(text(descriptionPath));
    EXPECT_EQ(player->playables.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<VostrelSonvik::Music>(player->playables.at(descriptionPath)), nullptr);
}

// The key is the text exactly as given. "audio.json" and "./audio.json" lead to one file, but the
// path is not normalised, so each gets an entry of its own.
TEST_F(DrovikAudioPlayerTest, TwoTextsForOneFileAreTwoEntriesEachReadOnce)
{
    // The relative names resolve only from the scratch folder, so it becomes the working directory
    // of the process.
    std::filesystem::current_path(std::filesystem::path(descriptionPath).parent_path());
    const auto relative = std::filesystem::path(descriptionPath).filename().string();
    const auto dotted = "./" + relative;
    describeWave("1");
    player->play(text(relative));
    player->play(text(dotted));
    ASSERT_EQ(player->playables.size(), 2u);
    EXPECT_NE(player->playables.at(relative), player->playables.at(dotted));

    // With the file gone, the next two calls can succeed only from the entries already loaded.
    std::remove(descriptionPath.c_str());
    player->play(text(relative));
    player->play(text(dotted));
    // Two names played twice each make four channels, all still sounding.
    EXPECT_EQ(Mix_Playing(-1), 4);
}

TEST(DrovikAudioPlayerWithoutDeviceTest, StaysSilentAndRefusesToPlay)
{
    // Has to be set before the player is constructed, because the constructor starts the audio.
    // The last argument overwrites a value already in the environment.
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    // The driver is chosen when the audio subsystem starts; earlier tests in this process may have started it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Capturing starts before construction, since the message is printed by the constructor.
    testing::internal::CaptureStdout();
    auto player = std::make_shared<DrovikAudioPlayer>();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Can't initialize sound system: Audio target 'no-such-audio-driver' not available\n");

    ScratchFolder scratch;
    const auto name = text((scratch.path / "never-read.json").string());
    // The named file is never created. Getting this error instead of a JSON one shows that the
    // device is checked before the description is read.
    EXPECT_THAT([&] { player->play(name); }, testing::ThrowsMessage<std::runtime_error>(
                                                 testing::StrEq("Can't play audio - sound system is not initialized")));
    EXPECT_NO_THROW(player->stop(name));
    EXPECT_TRUE(player->playables.empty());
}

} // namespace
