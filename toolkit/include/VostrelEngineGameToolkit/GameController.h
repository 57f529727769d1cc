#pragma once

#include <VostrelEngineGameToolkit/DrovikGameData.h>
#include <VostrelEngineGameToolkit/DrovikIOSystem.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikRenderer.h>

#include <VostrelCore/Controller.h>
#include <VostrelCore/Message.h>
#include <VostrelCore/Object.h>

#include <memory>
#include <string>

namespace VostrelEngine::GameToolkit {

class MainGameController;

// A controller that the main game controller can make current. While current it is stepped once per frame
// and holds the shared services handed to it: IO system, renderer, game data and objects context.
class GameController : public VostrelCore::Controller {
public:
    // Takes the renderer from the IO system; ends the process with status 1 when there is none.
    virtual void beforeStart();
    virtual void beforeStop();
    virtual void setGameData(std::shared_ptr<DrovikGameData> gameData);
    // Throws std::logic_error: a controller that is notified must handle it.
    virtual void controllerDidFinish(VostrelCore::Controller* controller, std::shared_ptr<std::string> message);
    virtual void receivedActionFromSender(int action, VostrelCore::Object* sender);
    virtual void notifyListenerAboutControllerDidFinish(GameController* controller,
                                                        std::shared_ptr<std::string> message);
    virtual void handleControllerMessage();
    virtual void clearControllerMessage();

    // Stores the IO system and copies its renderer, which may still be null.
    void setIOSystem(std::shared_ptr<DrovikIOSystem> ioSystem);
    void setGameController(MainGameController* gameController);
    MainGameController* getGameController();
    std::shared_ptr<DrovikGameData> getGameData();
    void setControllerMessage(std::shared_ptr<VostrelCore::Message> message);
    std::shared_ptr<VostrelCore::Message> getControllerMessage();
    void clearMessage();

    // Not owning; the main controller while this controller is current.
    GameController* listener = nullptr;
    std::shared_ptr<DrovikIOSystem> ioSystem;
    std::shared_ptr<DrovikRenderer> renderer;
    std::shared_ptr<DrovikGameData> gameData;
    // Not owning; the main controller that owns this one.
    MainGameController* gameController = nullptr;
    std::shared_ptr<VostrelCore::Message> controllerMessage;
    std::shared_ptr<DrovikObjectsContext> objectsContext;
};

} // namespace VostrelEngine::GameToolkit
