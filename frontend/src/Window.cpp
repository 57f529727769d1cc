/*
 * Reports the window as open while its SDL pointer is set, and logs each query.
 */
#include <VostrelEngineGameToolkitPelmo/Window.h>

#include <iostream>

namespace VostrelEngine::GameToolkit::PelmoFrontend {

bool Window::getInitialized()
{
    std::cout << "VostrelEngineGameToolkitPelmo window getInitialized" << std::endl;
    return sdlWindow != nullptr;
}

} // namespace VostrelEngine::GameToolkit::PelmoFrontend
