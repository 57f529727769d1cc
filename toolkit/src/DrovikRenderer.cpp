#include <VostrelEngineGameToolkit/DrovikRenderer.h>

void DrovikRenderer::preInitialize() { }

void DrovikRenderer::fillParams(std::shared_ptr<IOSystemParams>) { }

void DrovikRenderer::initializeWindow(std::shared_ptr<IOSystemParams>) { }

void DrovikRenderer::render(std::shared_ptr<DrovikGameData>) { }

void DrovikRenderer::beforeStop() { }

void DrovikRenderer::blankScreen() { }

void DrovikRenderer::updateScreen() { }

// Takes the same arguments as the notification DrovikObjectsContext sends after an addition, but
// does nothing with them.
void DrovikRenderer::objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext>,
                                               std::shared_ptr<VostrelCore::Object>)
{
}

void DrovikRenderer::addRenderID(int) { }

void DrovikRenderer::cleanRenderIDs() { }

void DrovikRenderer::keepNextFrameAsShown() { }

std::pair<int, int> DrovikRenderer::frameSize() { return { 0, 0 }; }

void DrovikRenderer::drawCubeEdges(bool) { }

void DrovikRenderer::toggleFullScreen() { }

void DrovikRenderer::showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup&,
                                  const std::vector<VostrelEngine::CommonTraits::BoxFace>&)
{
}
