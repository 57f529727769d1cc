#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystemRenderer.h>

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/KetraIOPelmoSystemFactory.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <Pelmo/PelmoObject.h>
#include <VostrelCommonTraits/Image.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

using VostrelCore::Utils::throwRuntimeException;

namespace {

const std::string cameraClass = "camera";
const std::string uiClass = "ui";
// A 2D image over the frame: its surface material at the window pixel of its position's x and y.
const std::string screenOverlayClass = "Screen Overlay";
const std::string overlapObjectComponent = "Overlap Object";
const std::string shouldPlayAnimationComponent = "Should Play Animation";

bool hasComponent(const std::shared_ptr<VostrelCore::Object>& object, const std::string& identifier)
{
    return object->containsComponentWithIdentifier(std::make_shared<std::string>(identifier));
}

// An object without a class identifier matches no class, so a null identifier gives false instead
// of being dereferenced.
bool isOfClass(const std::shared_ptr<VostrelCore::Object>& object, const std::string& classIdentifier)
{
    auto objectClass = object->getClassIdentifier();
    return objectClass && *objectClass == classIdentifier;
}

} // namespace

void DrovikIOPelmoSystemRenderer::preInitialize()
{
    pelmoController = std::make_shared<PelmoController>();
    pelmoController->preInitialize();
}

void DrovikIOPelmoSystemRenderer::fillParams(std::shared_ptr<IOSystemParams> params)
{
    requirePelmoController();
    pelmoController->fillParams(params);
}

void DrovikIOPelmoSystemRenderer::initializeWindow(std::shared_ptr<IOSystemParams> params)
{
    requirePelmoController();
    if (!params) {
        throwRuntimeException("Can't initialize PelmoSystemRenderer - params initialize");
    }
    window = pelmoController->initializeWindow(params);
}

// The frame is drawn from what earlier object events put into the controller, so the game data is
// not read.
void DrovikIOPelmoSystemRenderer::render(std::shared_ptr<DrovikGameData>) { pelmoController->render(); }

std::shared_ptr<VostrelEngine::CommonTraits::Image> DrovikIOPelmoSystemRenderer::takeScreenshot()
{
    return pelmoController->takeScreenshot();
}

void DrovikIOPelmoSystemRenderer::keepNextFrameAsShown()
{
    requirePelmoController();
    pelmoController->keepNextFrameAsShown();
}

std::pair<int, int> DrovikIOPelmoSystemRenderer::frameSize()
{
    int width = 0;
    int height = 0;
    if (window) {
        SDL_GL_GetDrawableSize(window, &width, &height);
    }
    return { width, height };
}

void DrovikIOPelmoSystemRenderer::drawCubeEdges(bool drawn)
{
    requirePelmoController();
    pelmoController->drawCubeEdges(drawn);
}

void DrovikIOPelmoSystemRenderer::toggleFullScreen()
{
    if (!window) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::cout << "Can't toggle full screen: " << SDL_GetError() << std::endl;
    }
}

void DrovikIOPelmoSystemRenderer::showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                                               const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces)
{
    requirePelmoController();
    pelmoController->showBoxFaces(group, faces);
}

void DrovikIOPelmoSystemRenderer::objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext>,
                                                            std::shared_ptr<VostrelCore::Object> object)
{
    auto instanceIdentifier = object->getInstanceIdentifier();
    std::cout << "DrovikIOPelmoSystemRenderer: object add - " << (instanceIdentifier ? *instanceIdentifier : "")
              << std::endl;
    // A class identifier is mandatory: without one the process ends with exit code 1, where the
    // other failures in this method throw.
    if (!object->getClassIdentifier()) {
        std::cout << "DrovikIOPelmoSystemRenderer: empty name for added object - exit" << std::endl;
        exit(1);
    }

    if (DrovikUtils::contains3D(object)) {
        // The pointer is cast down because the material library belongs to DrovikIOPelmoSystem; a
        // null or different IO system ends in the same exception as a missing library.
        auto pelmoIOSystem = std::dynamic_pointer_cast<DrovikIOPelmoSystem>(ioSystem);
        if (!pelmoIOSystem || !pelmoIOSystem->materialLibrary) {
            throwRuntimeException("Material Library nullptr - stop");
        }
        pelmoController->addObject(
            KetraIOPelmoSystemFactory::graphicsObjectFrom(object, pelmoIOSystem->materialLibrary, &sharedModels));
    } else if (isOfClass(object, cameraClass)) {
        moveCamera(object);
    } else if (isOfClass(object, screenOverlayClass)) {
        showOverlay(object);
    } else if (!isOfClass(object, uiClass)) {
        // A ui object is accepted without drawing anything here; other classes without 3D content
        // are refused.
        throwRuntimeException("Can't add object to system renderer");
    }
}

void DrovikIOPelmoSystemRenderer::objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext>,
                                                             std::shared_ptr<VostrelCore::Object> object)
{
    // Without 3D content there is no graphics object to look up. Camera and overlay are sent again
    // as a whole, and other classes, ui among them, are passed over without the exception that
    // adding them may raise.
    if (!DrovikUtils::contains3D(object)) {
        if (isOfClass(object, cameraClass)) {
            moveCamera(object);
        } else if (isOfClass(object, screenOverlayClass)) {
            showOverlay(object);
        }
        return;
    }

    auto position = DrovikUtils::getObjectPosition(object);
    auto rotation = DrovikUtils::getObjectRotation(object);
    auto brightness = DrovikUtils::getObjectBrightness(object);
    auto graphicsObject = pelmoController->getObjectWithID(object->uuid);
    // An update needs an earlier add with the same uuid, so a missing graphics object throws.
    if (!graphicsObject) {
        throwRuntimeException("graphics object - null");
    }
    // Values are copied one by one, so the graphics object keeps its own vectors and a change to
    // the toolkit object shows after the next update. Scale is not refreshed here; it is set when
    // the object is built.
    graphicsObject->position->x = position->x;
    graphicsObject->position->y = position->y;
    graphicsObject->position->z = position->z;
    graphicsObject->rotation->x = rotation->x;
    graphicsObject->rotation->y = rotation->y;
    graphicsObject->rotation->z = rotation->z;
    graphicsObject->brightness = brightness->value;
    // The component's presence is the value, so removing it turns the overlap off at the next
    // update.
    graphicsObject->overlap = hasComponent(object, overlapObjectComponent);

    if (hasComponent(object, shouldPlayAnimationComponent)) {
        auto identifier = std::make_shared<std::string>(shouldPlayAnimationComponent);
        // The component's instance identifier carries the name of the animation.
        graphicsObject->playAnimationWithName(object->getComponent(identifier)->getInstanceIdentifier());
        // A one-shot request: the next update must not start the animation again.
        object->removeComponent(identifier);
    }
}

void DrovikIOPelmoSystemRenderer::objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext>)
{
    pelmoController->removeAllObjects();
}

void DrovikIOPelmoSystemRenderer::objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext>,
                                                              std::shared_ptr<VostrelCore::Object> object)
{
    // The uuid lookup decides before the class does: whatever has a graphics object is removed, an
    // overlay is hidden, and anything else, such as a camera, is left alone without an error.
    if (auto graphicsObject = pelmoController->getObjectWithID(object->uuid)) {
        pelmoController->removeObject(graphicsObject);
    } else if (isOfClass(object, screenOverlayClass)) {
        pelmoController->hideOverlay(object->uuid);
    }
}

// Turns a null controller, as there is before preInitialize(), into an exception instead of a null
// dereference.
void DrovikIOPelmoSystemRenderer::requirePelmoController()
{
    if (!pelmoController) {
        throwRuntimeException("Should initialize Pelmo controller first - stop");
    }
}

// Serves adding and updating alike, so the controller gets material and position each time. The
// cast cuts the position to whole pixels: 12.9 becomes 12.
void DrovikIOPelmoSystemRenderer::showOverlay(const std::shared_ptr<VostrelCore::Object>& overlay)
{
    auto position = DrovikUtils::getObjectPosition(overlay);
    pelmoController->showOverlay(overlay->uuid, DrovikUtils::getObjectSurfaceMaterial(overlay)->material,
                                 static_cast<int>(position->x), static_cast<int>(position->y));
}

void DrovikIOPelmoSystemRenderer::moveCamera(const std::shared_ptr<VostrelCore::Object>& camera)
{
    auto position = DrovikUtils::getObjectPosition(camera);
    auto rotation = DrovikUtils::getObjectRotation(camera);
    pelmoController->setCameraX(position->x);
    pelmoController->setCameraY(position->y);
    pelmoController->setCameraZ(position->z);
    pelmoController->setCameraRotationX(rotation->x);
    pelmoController->setCameraRotationY(rotation->y);
    pelmoController->setCameraRotationZ(rotation->z);
}
