/*
 * Makes IOSystem instances through a static factory and shares out the window they hold.
 */
#include <VostrelEngineGameToolkit/IOSystem.h>

namespace VostrelEngine::GameToolkit {

std::shared_ptr<IOSystem> IOSystem::initialize() { return std::make_shared<IOSystem>(); }

std::shared_ptr<Window> IOSystem::getWindow() { return window; }

} // namespace VostrelEngine::GameToolkit
