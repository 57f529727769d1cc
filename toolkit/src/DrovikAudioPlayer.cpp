#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>

#include <VostrelCore/ThrowRuntimeException.h>
#include <VostrelSonvik/Music.h>
#include <VostrelSonvik/Sound.h>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <stdexcept>

DrovikAudioPlayer::DrovikAudioPlayer()
{
    // A machine without sound hardware must still run everything that plays nothing.
    try {
        VostrelSonvik::Sound::initializeSoundSystem();
        soundSystemInitialized = true;
    } catch (const std::runtime_error& error) {
        std::cout << error.what() << ": " << SDL_GetError() << std::endl;
    }
}

void DrovikAudioPlayer::play(std::shared_ptr<std::string> name)
{
    if (!soundSystemInitialized) {
        VostrelCore::Utils::throwRuntimeException("Can't play audio - sound system is not initialized");
    }
    if (!playables.contains(*name)) {
        loadAudioJSON(name);
    }
    playables[*name]->play();
}

void DrovikAudioPlayer::stop(std::shared_ptr<std::string> name)
{
    if (auto entry = playables.find(*name); entry != playables.end()) {
        entry->second->stop();
    }
}

void DrovikAudioPlayer::loadAudioJSON(std::shared_ptr<std::string> name)
{
    // An unopened file reads as empty input, so it fails as a parse error like an empty one.
    std::ifstream file(*name);
    nlohmann::json description;
    file >> description;

    // Non-const access: a missing key reads as null, and a top-level value that is not an object
    // raises the JSON library's type error. Not copied: copying recurses once per level of nesting.
    const auto& length = description["length"];
    auto path = std::make_shared<std::string>(description["path"].get<std::string>());

    // The JSON ordering puts null and booleans below every number and strings, objects and arrays above.
    std::shared_ptr<VostrelSonvik::Playable> playable;
    if (length > 60) {
        playable = std::make_shared<VostrelSonvik::Music>(path);
    } else {
        playable = std::make_shared<VostrelSonvik::Sound>(path);
    }
    playables[*name] = playable;
}
