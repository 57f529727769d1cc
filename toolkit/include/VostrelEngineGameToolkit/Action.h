#pragma once

#include <VostrelEngineGameToolkit/Script.h>
#include <VostrelEngineGameToolkit/ScriptEngine.h>

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

namespace VostrelEngine::GameToolkit {

// A named object that hands its script to a script engine on every step. The engine is not owned and may go
// away while the action lives.
class Action : public VostrelCore::Object {
public:
    // Throws std::logic_error when the script is null. The class identifier stays null.
    Action(std::shared_ptr<std::string> instanceIdentifier, std::shared_ptr<Script> script,
           std::weak_ptr<ScriptEngine> scriptEngine);
    ~Action() override = default;

    // Throws std::logic_error once the engine is gone.
    virtual void step();

    // Never null.
    std::shared_ptr<Script> script;
    std::weak_ptr<ScriptEngine> scriptEngine;
};

} // namespace VostrelEngine::GameToolkit
