/*
 * Plays real files through SDL_mixer and checks the outcome with the mixer's own queries, such as
 * the number of busy channels. The fixture opens the device and writes its files before each test
 * and closes the device afterwards. The long wave file is for tests that look while it is still
 * playing; the short tone is for those that wait until it has ended.
 */
#include "TestAudioFiles.h"

#include <VostrelSonvik/Music.h>
#include <VostrelSonvik/Sound.h>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace VostrelSonvikTests {
namespace {

    using VostrelSonvik::Music;
    using VostrelSonvik::Sound;

    const std::string oggPath = std::string(TEST_DATA_DIR) + "/tone.ogg"; // 0.3 s

    class MixerTest : public testing::Test {
    protected:
        void SetUp() override
        {
            Sound::initializeSoundSystem();
            writeWaveFile(wavePath, 3.0);
            writeFile(notAudioPath, "these are not samples\n");
        }

        // Sounds and music local to a test body are destroyed before this runs. After a test that
        // closed the device itself, the second close does nothing.
        void TearDown() override { Mix_CloseAudio(); }

        // Declared before the two paths, because members are initialised in this order and both
        // paths are built from the folder.
        ScratchFolder scratch;
        std::string wavePath = (scratch.path / "long.wav").string();
        std::string notAudioPath = (scratch.path / "notes.txt").string();
    };

    TEST_F(MixerTest, InitializeSoundSystemOpensDeviceWithFixedSettingsAndOgg)
    {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        EXPECT_EQ(frequency, 44100);
        EXPECT_EQ(format, AUDIO_S16SYS);
        EXPECT_EQ(channels, 2);
        // Calling Mix_Init with 0 loads nothing and returns the formats already loaded.
        EXPECT_EQ(Mix_Init(0) & MIX_INIT_OGG, MIX_INIT_OGG);
    }

    // Stands outside the fixture, whose SetUp would open the device before the driver could be
    // changed.
    TEST(SoundSystemTest, InitializeWithoutAudioDeviceThrows)
    {
        setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
        // The driver is chosen when the audio subsystem starts; earlier tests in this process may have started it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        try {
            Sound::initializeSoundSystem();
            FAIL() << "opened a device through a driver that does not exist";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Can't initialize sound system");
        }
    }

    TEST_F(MixerTest, SoundAndMusicLoadWaveAndOgg)
    {
        for (const auto& path : { wavePath, oggPath }) {
            SCOPED_TRACE(path);
            // Both objects are temporaries, so each is loaded and freed again within its own line.
            EXPECT_NE(Sound(text(path)).chunk, nullptr);
            EXPECT_NE(Music(text(path)).music, nullptr);
        }
    }

    TEST_F(MixerTest, FilesThatAreNotAudioFailAtConstruction)
    {
        // A text file, a missing file and a folder all give the same message, because the
        // constructors do not pass on SDL's reason.
        for (const auto& path :
             { notAudioPath, (scratch.path / "missing.wav").string(), std::string(TEST_DATA_DIR), std::string() }) {
            SCOPED_TRACE(path);
            EXPECT_THAT([&] { Sound sound(text(path)); },
                        testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Can't load sound")));
            EXPECT_THAT([&] { Music music(text(path)); },
                        testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Can't load music")));
        }
    }

    TEST_F(MixerTest, PlayingASoundTwiceMixesTwoCopiesAndStopLeavesThemPlaying)
    {
        Sound sound(text(wavePath));
        ASSERT_EQ(Mix_Playing(-1), 0);
        sound.play();
        // With channel -1, Mix_Playing counts the busy channels, so each play that found a channel
        // of its own adds one.
        EXPECT_EQ(Mix_Playing(-1), 1);
        sound.play();
        EXPECT_EQ(Mix_Playing(-1), 2);
        sound.stop();
        EXPECT_EQ(Mix_Playing(-1), 2);
    }

    TEST_F(MixerTest, SoundWithoutFreeChannelWritesLineAndReturns)
    {
        Sound sound(text(wavePath));
        // With no channels left, the next play fails at once while the device stays open, so the
        // printed line comes from play alone.
        Mix_AllocateChannels(0);
        testing::internal::CaptureStdout();
        EXPECT_NO_THROW(sound.play());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Mix_PlayChannel: No free channels available\n");
        EXPECT_EQ(Mix_Playing(-1), 0);
    }

    // The audio device mixes at its own pace, which a busy machine slows down: waits for what has been mixed.
    bool soundsEndWithin(std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Mix_Playing(-1) != 0) {
            // A stalled device gives false after the limit instead of hanging the test run.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    TEST_F(MixerTest, MusicRepeatsEndlesslyWhileASoundPlaysOnce)
    {
        Music music(text(oggPath));
        Sound sound(text(oggPath));
        music.play();
        sound.play();
        // Stop has no effect on the music: the last check still finds it playing.
        music.stop();
        // The same tone as a sound, played twice after the music began: by its second end the music has played
        // for twice its length.
        ASSERT_TRUE(soundsEndWithin(std::chrono::seconds(30)));
        // The second tone starts after the first has ended, so its end comes at least 0.6 s after
        // the music began. A piece of 0.3 s played only once would be over by then.
        sound.play();
        ASSERT_TRUE(soundsEndWithin(std::chrono::seconds(30)));
        EXPECT_EQ(Mix_PlayingMusic(), 1);
    }

    TEST_F(MixerTest, PlayingMusicReplacesTheMusicThatWasPlaying)
    {
        Music wave(text(wavePath));
        Music ogg(text(oggPath));
        wave.play();
        // A null argument asks for the type of the music now playing, which tells the two pieces
        // apart.
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV);
        ogg.play();
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_OGG);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
    }

    TEST_F(MixerTest, MusicWithoutMusicThrows)
    {
        Music music(text(oggPath));
        // Freed by hand and then set to null, so that play meets its null check and the destructor
        // does not free the piece again.
        Mix_FreeMusic(music.music);
        music.music = nullptr;
        EXPECT_THAT([&] { music.play(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Can't play music - music is null")));
    }

    TEST_F(MixerTest, MusicRefusedByClosedMixerThrows)
    {
        Music music(text(oggPath));
        // The piece is still loaded, so play passes its null check and the mixer itself refuses,
        // which gives the other message.
        Mix_CloseAudio();
        EXPECT_THAT([&] { music.play(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Can't play music")));
    }

} // namespace
} // namespace VostrelSonvikTests
