/*
 * Binds a script to an engine the action does not own, and hands the script over on each step. A
 * null script fails at construction, a missing engine only at the first step.
 */
#include <VostrelEngineGameToolkit/Action.h>

#include <stdexcept>

namespace VostrelEngine::GameToolkit {

Action::Action(std::shared_ptr<std::string> instanceIdentifier, std::shared_ptr<Script> script,
               std::weak_ptr<ScriptEngine> scriptEngine)
{
    setInstanceIdentifier(std::move(instanceIdentifier));
    if (!script) {
        throw std::logic_error("Can't set script in action constructor - script is null");
    }
    this->script = std::move(script);
    this->scriptEngine = std::move(scriptEngine);
}

void Action::step()
{
    // The locked pointer keeps the engine alive until the call returns.
    auto engine = scriptEngine.lock();
    if (!engine) {
        throw std::logic_error("Trying to call freed script engine");
    }
    engine->step(script);
}

} // namespace VostrelEngine::GameToolkit
