#pragma once

#include <VostrelEngineGameToolkit/Script.h>

#include <memory>

// Runs the scripts of actions; there is nothing to run yet, so a step does nothing.
class ScriptEngine {
public:
    void step(std::shared_ptr<VostrelEngine::GameToolkit::Script> script);
};
