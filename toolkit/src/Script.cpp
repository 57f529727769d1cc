/*
 * Builds a script without keeping the text it is given.
 */
#include <VostrelEngineGameToolkit/Script.h>

namespace VostrelEngine::GameToolkit {

Script::Script(std::shared_ptr<std::string>) { }

} // namespace VostrelEngine::GameToolkit
