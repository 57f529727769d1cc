/*
 * Supplies empty lifecycle steps for an IO system; only clearCache() acts, emptying the resources
 * manager when there is one.
 */
#include <VostrelEngineGameToolkit/DrovikIOSystem.h>

void DrovikIOSystem::preInitialize() { }

void DrovikIOSystem::fillParams(std::shared_ptr<IOSystemParams>) { }

void DrovikIOSystem::initialize(std::shared_ptr<IOSystemParams>) { }

void DrovikIOSystem::clearCache()
{
    if (resourcesManager) {
        resourcesManager->clear();
    }
}

void DrovikIOSystem::stop() { }
