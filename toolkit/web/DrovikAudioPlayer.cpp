#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <iostream>

// A web page is built without a mixer: the player says so once and plays nothing, as on a machine without sound.
DrovikAudioPlayer::DrovikAudioPlayer() { std::cout << "No sound system in the web build" << std::endl; }

void DrovikAudioPlayer::play(std::shared_ptr<std::string>)
{
    if (!soundSystemInitialized) {
        VostrelCore::Utils::throwRuntimeException("Can't play audio - sound system is not initialized");
    }
}

void DrovikAudioPlayer::stop(std::shared_ptr<std::string>) { }

void DrovikAudioPlayer::loadAudioJSON(std::shared_ptr<std::string>)
{
    VostrelCore::Utils::throwRuntimeException("Can't load audio - sound system is not initialized");
}
