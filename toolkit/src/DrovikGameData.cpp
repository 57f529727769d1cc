/*
 * Creates one object container at construction and hands that same container to every caller.
 */
#include <VostrelEngineGameToolkit/DrovikGameData.h>

DrovikGameData::DrovikGameData()
    : gameObjects(std::make_shared<VostrelCore::Objects>())
{
}

std::shared_ptr<VostrelCore::Objects> DrovikGameData::getGameObjects() { return gameObjects; }
