#pragma once

#include <VostrelEngineGameToolkit/DrovikGameData.h>
#include <VostrelEngineGameToolkit/DrovikObjectContextDelegate.h>

#include <VostrelCommonTraits/BoxFace.h>
#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCommonTraits/Image.h>
#include <VostrelCore/Object.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class DrovikIOSystem;

// Draws the scene and mirrors the objects context into a graphics library. Every hook does nothing here;
// a frontend overrides what it needs and must provide takeScreenshot.
class DrovikRenderer : public VostrelCore::Object, public DrovikObjectContextDelegate {
public:
    virtual void preInitialize();
    virtual void fillParams(std::shared_ptr<IOSystemParams> params);
    virtual void initializeWindow(std::shared_ptr<IOSystemParams> params);
    virtual void render(std::shared_ptr<DrovikGameData> gameData);
    virtual void beforeStop();
    virtual void blankScreen();
    virtual void updateScreen();
    void objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext> context,
                                   std::shared_ptr<VostrelCore::Object> object) override;
    virtual void addRenderID(int renderID);
    virtual void cleanRenderIDs();
    virtual std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() = 0;
    // Keeps the next frame drawn for takeScreenshot as the screen shows it, for a picture of the window.
    virtual void keepNextFrameAsShown();
    // The width and height in pixels the next frame is drawn at; none without a window.
    virtual std::pair<int, int> frameSize();
    // A thin dark line round every side of the box faces, so that cubes in one plane can be counted.
    virtual void drawCubeEdges(bool drawn);
    // Between the window it opened as and one that fills the screen.
    virtual void toggleFullScreen();
    // The uncovered sides of one group of unit boxes from now on, replacing the group's earlier ones (none
    // removes the group): many boxes drawn without an object each.
    virtual void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                              const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces);

    // The IO system that owns this renderer; the two hold each other until the process ends.
    std::shared_ptr<DrovikIOSystem> ioSystem;
};
