#pragma once

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/Window.h>

#include <VostrelCommonTraits/Image.h>

#include <memory>

namespace VostrelEngine::GameToolkit::PelmoFrontend {

// What the application creates once: initialize() builds the whole IO stack and opens the
// 1024 by 576 window titled "VostrelEngineGameToolkitPelmo".
class IOSystem {
public:
    void initialize();

    std::shared_ptr<Window> getWindow();
    // The toolkit IO system to attach to the main game controller.
    std::shared_ptr<DrovikIOPelmoSystem> getPelmoIOSystem();
    // The frame last drawn.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot();
    // Frames are kept for takeScreenshot unless this turns it off; keeping reads every frame back.
    void keepFramesForScreenshots(bool keep);

    std::shared_ptr<Window> window;
    std::shared_ptr<DrovikIOPelmoSystem> pelmoIOSystem;
};

} // namespace VostrelEngine::GameToolkit::PelmoFrontend
