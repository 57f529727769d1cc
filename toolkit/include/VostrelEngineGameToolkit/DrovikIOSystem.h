#pragma once

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectContextDelegate.h>
#include <VostrelEngineGameToolkit/DrovikRenderer.h>

#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCore/Object.h>
#include <VostrelCore/ResourcesManager.h>

#include <memory>

class DrovikAudioPlayer;

// The bundle of renderer, input controller, audio player, window parameters and resources manager that the
// controllers talk to. A frontend fills it in initialize() and receives the objects-context notifications.
// Must be created through std::make_shared: a frontend hands shared_from_this() to its renderer.
class DrovikIOSystem : public VostrelCore::Object,
                       public DrovikObjectContextDelegate,
                       public std::enable_shared_from_this<DrovikIOSystem> {
public:
    virtual void preInitialize();
    virtual void fillParams(std::shared_ptr<IOSystemParams> params);
    virtual void initialize(std::shared_ptr<IOSystemParams> params);
    // Clears the resources manager, when there is one.
    virtual void clearCache();
    virtual void stop();

    // Handed in by the main game controller.
    std::shared_ptr<VostrelCore::ResourcesManager> resourcesManager;
    std::shared_ptr<IOSystemParams> params;
    std::shared_ptr<DrovikRenderer> renderer;
    std::shared_ptr<DrovikInputController> inputController;
    std::shared_ptr<DrovikAudioPlayer> audioPlayer;
};
