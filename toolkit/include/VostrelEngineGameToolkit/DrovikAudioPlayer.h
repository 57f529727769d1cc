#pragma once

#include <VostrelSonvik/Playable.h>

#include <map>
#include <memory>
#include <string>

// Plays audio by the name of its description file, a JSON object with "path" and optional "length";
// a length over 60 is streamed as music, anything else is loaded whole as a sound.
// Each name is read once and its playable kept for later calls.
class DrovikAudioPlayer {
public:
    // Opens the audio device. Without one the player only reports why and stays silent.
    DrovikAudioPlayer();
    virtual ~DrovikAudioPlayer() = default;

    virtual void play(std::shared_ptr<std::string> name);
    // Does nothing for a name that was never loaded.
    virtual void stop(std::shared_ptr<std::string> name);

    // Reads the description and stores its playable under the name, replacing an earlier one.
    // JSON errors of the description leave as the JSON library's exceptions.
    void loadAudioJSON(std::shared_ptr<std::string> name);

    // Keyed by the name exactly as given, so "a.json" and "./a.json" are separate entries.
    std::map<std::string, std::shared_ptr<VostrelSonvik::Playable>> playables;

private:
    bool soundSystemInitialized = false;
};
