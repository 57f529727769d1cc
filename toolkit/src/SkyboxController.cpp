/*
 * Keeps a skybox around a followed object by overwriting the skybox's position on every step. Both
 * position components are looked up once, in the constructor, and used from then on.
 */
#include <VostrelEngineGameToolkit/SkyboxController.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

namespace VostrelEngine::GameToolkit {

namespace {

    constexpr float halfSkybox = 0.5f;

} // namespace

SkyboxController::SkyboxController(std::shared_ptr<VostrelCore::Object> followed,
                                   std::shared_ptr<VostrelCore::Object> skybox,
                                   std::weak_ptr<SkyboxControllerDelegate> delegate)
    : delegate(std::move(delegate))
    , skybox(skybox)
    , cameraPosition(DrovikUtils::getObjectPosition(followed))
    , skyboxPosition(DrovikUtils::getObjectPosition(skybox))
{
}

void SkyboxController::step()
{
    skyboxPosition->populate(cameraPosition);
    // The copied position is shifted afresh each step, so the offset never adds up: a camera at 10
    // puts the skybox at 9.5.
    skyboxPosition->x -= halfSkybox;
    skyboxPosition->y -= halfSkybox;
    skyboxPosition->z -= halfSkybox;

    if (auto listener = delegate.lock()) {
        // shared_from_this() needs this controller to be owned by a shared_ptr.
        listener->skyboxControllerDidUpdate(shared_from_this(), skybox);
    }
}

} // namespace VostrelEngine::GameToolkit
