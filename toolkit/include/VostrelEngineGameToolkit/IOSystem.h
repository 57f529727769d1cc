#pragma once

#include <VostrelEngineGameToolkit/Window.h>

#include <memory>

namespace VostrelEngine::GameToolkit {

// The toolkit's window facade; frontends have their own.
class IOSystem {
public:
    // A new facade without a window.
    static std::shared_ptr<IOSystem> initialize();

    std::shared_ptr<Window> getWindow();

    std::shared_ptr<Window> window;
};

} // namespace VostrelEngine::GameToolkit
