#pragma once

#include <VostrelSonvik/Playable.h>

#include <SDL2/SDL_mixer.h>

#include <memory>
#include <string>

namespace VostrelSonvik {

// A long piece streamed from its file; only one piece plays at a time, repeated endlessly.
class Music : public Playable {
public:
    explicit Music(std::shared_ptr<std::string> path);
    // The music is owned: a copy would free it twice.
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() override;

    void play() override;
    void stop() override;

    Mix_Music* music = nullptr;
};

} // namespace VostrelSonvik
