/*
 * Returns the initialized flag and prints a marker line on every call.
 */
#include <VostrelEngineGameToolkit/Window.h>

#include <iostream>

namespace VostrelEngine::GameToolkit {

bool Window::getInitialized()
{
    std::cout << "VostrelEngine::GameToolkit getInitialized() [INCORRECT]" << std::endl;
    return initialized;
}

} // namespace VostrelEngine::GameToolkit
