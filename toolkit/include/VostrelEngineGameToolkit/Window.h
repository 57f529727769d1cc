#pragma once

namespace VostrelEngine::GameToolkit {

// Window record of the toolkit's own facade; frontends have their own.
class Window {
public:
    // Announces itself as the wrong window record to ask.
    bool getInitialized();

    bool initialized = false;
};

} // namespace VostrelEngine::GameToolkit
