#include <Pelmo/PelmoController.h>

#include <Pelmo/PelmoCamera.h>
#include <Pelmo/PelmoCore.h>

#include <utility>

PelmoController::PelmoController()
    : core(std::make_unique<PelmoCore>())
{
}

// Defined where PelmoCore.h is included, because std::unique_ptr needs the complete type to delete
// the core.
PelmoController::~PelmoController() = default;

void PelmoController::preInitialize() { core->preInitialize(); }

void PelmoController::fillParams(std::shared_ptr<IOSystemParams> params) { core->fillParams(params); }

SDL_Window* PelmoController::initializeWindow(std::shared_ptr<IOSystemParams> params)
{
    return core->initializeWindow(params);
}

void PelmoController::addObject(std::shared_ptr<PelmoObject> object) { core->addObject(object); }

void PelmoController::removeObject(std::shared_ptr<PelmoObject> object) { core->removeObject(object); }

void PelmoController::removeAllObjects() { core->removeAllObjects(); }

std::shared_ptr<PelmoObject> PelmoController::getObjectWithID(const std::string& id)
{
    return core->getObjectWithID(id);
}

// The camera pointer is dereferenced untested, so the renderer must already hold a camera when a
// setter runs.
void PelmoController::setCameraX(float value) { core->camera()->position->x = value; }

void PelmoController::seeWorldShrunk(float scale, const std::array<float, 3>& centre)
{
    core->camera()->worldScale = scale;
    core->camera()->worldCentre = glm::vec3(centre[0], centre[1], centre[2]);
}

void PelmoController::setCameraY(float value) { core->camera()->position->y = value; }

void PelmoController::setCameraZ(float value) { core->camera()->position->z = value; }

// PelmoCamera::matrix() subtracts this value, in degrees, from yaw: a yaw of 90 and a value of 30
// give a horizontal angle of 60.
void PelmoController::setCameraRotationX(float value) { core->camera()->rotation->x = value; }

// Subtracted from pitch in the same way, so a larger value lowers the vertical angle.
void PelmoController::setCameraRotationY(float value) { core->camera()->rotation->y = value; }

void PelmoController::setCameraRotationZ(float value) { core->camera()->rotation->z = value; }

void PelmoController::render() { core->render(); }

void PelmoController::stop() { core->stop(); }

void PelmoController::useSettings(const Pelmo::RenderSettings& settings) { core->useSettings(settings); }

void PelmoController::keepNextFrameAsShown() { core->keepNextFrameAsShown(); }

void PelmoController::drawCubeEdges(bool drawn) { core->drawCubeEdges(drawn); }

void PelmoController::showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y)
{
    core->showOverlay(identifier, std::move(material), x, y);
}

void PelmoController::hideOverlay(const std::string& identifier) { core->hideOverlay(identifier); }

void PelmoController::showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                                   const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces)
{
    core->showBoxFaces(group, faces);
}

std::shared_ptr<VostrelEngine::CommonTraits::Image> PelmoController::takeScreenshot() { return core->takeScreenshot(); }
