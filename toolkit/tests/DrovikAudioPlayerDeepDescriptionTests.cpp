// Descriptions nested a million levels deep: reading one must end as any other description does,
// without running out of stack.

#include "../../audio/tests/TestAudioFiles.h"

#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>
#include <VostrelSonvik/Music.h>
#include <VostrelSonvik/Sound.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using VostrelSonvikTests::ScratchFolder;
using VostrelSonvikTests::text;
using VostrelSonvikTests::writeFile;
using VostrelSonvikTests::writeWaveFile;

// The array is two million characters long but well formed: each '[' has its ']', so what is
// tested is nesting depth, not a syntax error.
const int million = 1000000;
const std::string deepArray = std::string(million, '[') + std::string(million, ']');

class DrovikAudioPlayerDeepDescriptionTest : public testing::Test {
protected:
    // The descriptions that are expected to load point at this file, so it has to exist before
    // load is called.
    void SetUp() override { writeWaveFile(wavePath, 0.1); }

    // The message of the JSON library's exception, or "" when the description loaded.
    std::string load(const std::string& description)
    {
        writeFile(descriptionPath, description);
        try {
            player.loadAudioJSON(text(descriptionPath));
        } catch (const nlohmann::json::exception& error) {
            return error.what();
        }
        return "";
    }

    // Members are initialised in declaration order, so scratch has to come before the two paths
    // built from scratch.path.
    DrovikAudioPlayer player;
    ScratchFolder scratch;
    std::string wavePath = (scratch.path / "tone.wav").string();
    std::string descriptionPath = (scratch.path / "audio.json").string();
};

// The JSON library orders values of different types by type, and an array ranks above a number. So
// the array is greater than the limit of 60 without its contents mattering, and the entry becomes
// Music.
TEST_F(DrovikAudioPlayerDeepDescriptionTest, ADeepLengthCountsAsAnArrayAndSelectsMusic)
{
    EXPECT_EQ(load("{\"path\": \"" + wavePath + "\", \"length\": " + deepArray + "}"), "");
    EXPECT_NE(std::dynamic_pointer_cast<VostrelSonvik::Music>(player.playables.at(descriptionPath)), nullptr);
}

// With no "length" key the entry stays a Sound; the deep value only has to be parsed and released.
TEST_F(DrovikAudioPlayerDeepDescriptionTest, ADeepValueUnderAnotherKeyIsIgnored)
{
    EXPECT_EQ(load("{\"path\": \"" + wavePath + "\", \"comment\": " + deepArray + "}"), "");
    EXPECT_NE(std::dynamic_pointer_cast<VostrelSonvik::Sound>(player.playables.at(descriptionPath)), nullptr);
}

TEST_F(DrovikAudioPlayerDeepDescriptionTest, ADeepPathOrTopLevelValueRaisesTheTypeError)
{
    EXPECT_EQ(load("{\"path\": " + deepArray + "}"),
              "[json.exception.type_error.302] type must be string, but is array");
    EXPECT_EQ(load(deepArray),
              "[json.exception.type_error.305] cannot use operator[] with a string argument with array");
    // Both descriptions parse and fail later, on the type of the value, and neither failure may
    // leave an entry behind.
    EXPECT_TRUE(player.playables.empty());
}

} // namespace
