/*
 * Decodes a file into a chunk that its object frees, and plays it on the first channel the mixer
 * finds free. The device must be open before a sound is loaded. Set-up and loading throw on
 * failure, while play prints a line and returns.
 */
#include <VostrelSonvik/Sound.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdio>
#include <iostream>

namespace VostrelSonvik {

void Sound::initializeSoundSystem()
{
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == -1) {
        VostrelCore::Utils::throwRuntimeException("Can't initialize sound system");
    }
    const int flags = MIX_INIT_OGG;
    if ((Mix_Init(flags) & flags) != flags) {
        std::cout << "Mix_Init: Failed to init required ogg and mod support!" << std::endl;
        printf("Mix_Init: %s\n", SDL_GetError());
        VostrelCore::Utils::throwRuntimeException("Can't initialize SDL_Mixer properly");
    }
}

Sound::Sound(std::shared_ptr<std::string> path)
{
    // The 1 hands the opened file to SDL_mixer to close. A file that cannot be opened gives a null
    // handle, which also ends in a null chunk.
    chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path->c_str(), "rb"), 1);
    if (chunk == nullptr) {
        VostrelCore::Utils::throwRuntimeException("Can't load sound");
    }
}

Sound::~Sound()
{
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
    }
}

void Sound::play()
{
    if (Mix_PlayChannelTimed(-1, chunk, 0, -1) == -1) {
        printf("Mix_PlayChannel: %s\n", SDL_GetError());
    }
}

void Sound::stop() { }

} // namespace VostrelSonvik
