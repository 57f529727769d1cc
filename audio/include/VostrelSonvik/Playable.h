#pragma once

namespace VostrelSonvik {

// Anything the mixer can start: a short sound or a piece of music.
class Playable {
public:
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual ~Playable() = default;
};

} // namespace VostrelSonvik
