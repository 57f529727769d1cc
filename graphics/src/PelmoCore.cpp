#include <Pelmo/PelmoCore.h>

#include <Pelmo/OGLNewAgeRenderer.h>
#include <Pelmo/PelmoCamera.h>
#include <Pelmo/PelmoObject.h>

#include <iostream>
#include <utility>
#include <stdexcept>

PelmoCore::PelmoCore()
    : renderer(std::make_shared<Pelmo::OGLNewAgeRenderer>())
{
}

void PelmoCore::preInitialize() { renderer->preInitialize(); }

void PelmoCore::fillParams(std::shared_ptr<IOSystemParams> params) { renderer->fillParams(params); }

SDL_Window* PelmoCore::initializeWindow(std::shared_ptr<IOSystemParams> params)
{
    return renderer->initializeWindow(params);
}

void PelmoCore::addObject(std::shared_ptr<PelmoObject> object)
{
    if (!object) {
        throw std::logic_error("Can't add null object");
    }
    // removeObject() finds the entry by the object's id, so the id must stay the same while the
    // object is stored.
    objects[object->id] = object;
    renderer->addObject(object);
}

void PelmoCore::removeObject(std::shared_ptr<PelmoObject> object)
{
    // Erasing an unknown id does nothing. The parameter keeps the object alive after its entry is
    // gone, so the id can still be logged below.
    objects.erase(object->id);
    renderer->removeObject(object);
    std::cout << "Remove object with ID: " << object->id << std::endl;
}

void PelmoCore::removeAllObjects()
{
    for (const auto& [id, object] : objects) {
        renderer->removeObject(object);
    }
    // Cleared only after the loop, which walks this same map.
    objects.clear();
}

std::shared_ptr<PelmoObject> PelmoCore::getObjectWithID(const std::string& id)
{
    // operator[] would insert a null object for an unknown id, and removeAllObjects() would then
    // pass it to the renderer.
    auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

std::shared_ptr<PelmoCamera> PelmoCore::camera() { return renderer->camera; }

void PelmoCore::render() { renderer->render(); }

void PelmoCore::stop() { renderer->stop(); }

void PelmoCore::useSettings(const Pelmo::RenderSettings& settings) { renderer->useSettings(settings); }

void PelmoCore::keepNextFrameAsShown() { renderer->keepNextFrameAsShown(); }

void PelmoCore::drawCubeEdges(bool drawn) { renderer->drawCubeEdges(drawn); }

void PelmoCore::showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y)
{
    renderer->showOverlay(identifier, std::move(material), x, y);
}

void PelmoCore::hideOverlay(const std::string& identifier) { renderer->hideOverlay(identifier); }

void PelmoCore::showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                             const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces)
{
    renderer->showBoxFaces(group, faces);
}

std::shared_ptr<VostrelEngine::CommonTraits::Image> PelmoCore::takeScreenshot() { return renderer->takeScreenshot(); }
