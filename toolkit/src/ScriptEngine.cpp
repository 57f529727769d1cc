/*
 * Takes a script for each step and does nothing with it.
 */
#include <VostrelEngineGameToolkit/ScriptEngine.h>

void ScriptEngine::step(std::shared_ptr<VostrelEngine::GameToolkit::Script>) { }
