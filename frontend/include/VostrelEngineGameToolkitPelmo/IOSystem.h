#pragma once

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/Window.h>

#include <VostrelCommonTraits/Image.h>

#include <Pelmo/RenderSettings.h>

#include <memory>

namespace VostrelEngine::GameToolkit::PelmoFrontend {

// What the application creates once: initialize() builds the whole IO stack and opens the
// 1024 by 576 window titled "VostrelEngineGameToolkitPelmo".
class IOSystem {
public:
    // A resizable window can be resized, maximised and made full screen, and its frames follow its pixels.
    void initialize(bool resizable = false);

    std::shared_ptr<Window> getWindow();
    // The toolkit IO system to attach to the main game controller.
    std::shared_ptr<DrovikIOPelmoSystem> getPelmoIOSystem();
    // The frame last drawn.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot();
    // How the run draws: frames are kept for takeScreenshot and faces are flat unless the settings say otherwise;
    // keeping reads every frame back.
    void useRenderSettings(const Pelmo::RenderSettings& settings);

    std::shared_ptr<Window> window;
    std::shared_ptr<DrovikIOPelmoSystem> pelmoIOSystem;
};

} // namespace VostrelEngine::GameToolkit::PelmoFrontend
