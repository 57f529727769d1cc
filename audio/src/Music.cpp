/*
 * Loads a piece when constructed and frees it when destroyed. A failed load throws, so play finds
 * a null piece only if the public pointer was reset from outside.
 */
#include <VostrelSonvik/Music.h>

#include <VostrelCore/ThrowRuntimeException.h>

namespace VostrelSonvik {

Music::Music(std::shared_ptr<std::string> path)
{
    music = Mix_LoadMUS(path->c_str());
    if (music == nullptr) {
        VostrelCore::Utils::throwRuntimeException("Can't load music");
    }
}

Music::~Music()
{
    if (music != nullptr) {
        Mix_FreeMusic(music);
    }
}

void Music::play()
{
    if (music == nullptr) {
        VostrelCore::Utils::throwRuntimeException("Can't play music - music is null");
    }
    if (Mix_PlayMusic(music, -1) == -1) {
        VostrelCore::Utils::throwRuntimeException("Can't play music");
    }
}

void Music::stop() { }

} // namespace VostrelSonvik
