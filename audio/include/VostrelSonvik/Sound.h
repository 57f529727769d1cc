#pragma once

#include <VostrelSonvik/Playable.h>

#include <SDL2/SDL_mixer.h>

#include <memory>
#include <string>

namespace VostrelSonvik {

// A short sound, decoded whole into memory and mixed on any free channel.
class Sound : public Playable {
public:
    // Opens the audio device with OGG support; the device stays open for the rest of the process.
    static void initializeSoundSystem();

    explicit Sound(std::shared_ptr<std::string> path);
    // The chunk is owned: a copy would free it twice.
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() override;

    void play() override;
    void stop() override;

    Mix_Chunk* chunk = nullptr;
};

} // namespace VostrelSonvik
