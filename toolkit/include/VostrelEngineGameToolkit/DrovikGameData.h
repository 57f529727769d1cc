#pragma once

#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>

#include <memory>

// The game's objects; the objects context of the game is set up over this collection.
class DrovikGameData : public VostrelCore::Object {
public:
    DrovikGameData();

    std::shared_ptr<VostrelCore::Objects> getGameObjects();

private:
    std::shared_ptr<VostrelCore::Objects> gameObjects;
};
