#include <Voxmere/OrbitCameraControlsController.h>

#include <VoxmereEditing/Aim.h>
#include <VoxmereEditing/Orbit.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <utility>

namespace Voxmere {

namespace {

    using VoxmereEditing::Orbit;

    constexpr std::array<std::pair<const char*, Orbit::Side>, 6> sideKeys { {
        { "Keypad1", Orbit::Side::front },
        { "Ctrl+Keypad1", Orbit::Side::back },
        { "Keypad3", Orbit::Side::right },
        { "Ctrl+Keypad3", Orbit::Side::left },
        { "Keypad7", Orbit::Side::top },
        { "Ctrl+Keypad7", Orbit::Side::bottom },
    } };

} // namespace

OrbitCameraControlsController::OrbitCameraControlsController(
    VostrelCore::Utils::SharedNotNullPointer<FreeCameraControlsController> camera,
    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController)
    : camera(std::move(camera))
    , inputController(std::move(inputController))
{
}

void OrbitCameraControlsController::toggle() { turnOn(!isOn()); }

void OrbitCameraControlsController::turnOn(bool on)
{
    inputController.sharedPointer()->pointerFree = on;
    dragPivot.reset();
    std::cout << (on ? "Orbit view" : "Fly view") << std::endl;
}

std::string OrbitCameraControlsController::cameraLine(const VoxmereScene::Camera& camera)
{
    char line[160];
    std::snprintf(line, sizeof line, "Camera at %.2f,%.2f,%.2f, yaw %.1f, pitch %.1f",
                  static_cast<double>(camera.position.x), static_cast<double>(camera.position.y),
                  static_cast<double>(camera.position.z), static_cast<double>(camera.yaw),
                  static_cast<double>(camera.pitch));
    return line;
}

// Each move is said, so that what the view does can be followed frame by frame.
void OrbitCameraControlsController::moveTo(const VoxmereScene::Camera& moved)
{
    camera.sharedPointer()->place(moved);
    std::cout << cameraLine(moved) << std::endl;
}

void OrbitCameraControlsController::step(const VoxmereScene::Scene& scene, int groundHeight)
{
    auto input = inputController.sharedPointer();
    auto controls = camera.sharedPointer();
    const bool dragging = input->rightButtonHeld || input->middleButtonHeld;
    if (!dragging) {
        dragPivot.reset();
    } else if (!dragPivot) {
        dragPivot = pivotUnderPointer(scene, groundHeight);
        char line[96];
        std::snprintf(line, sizeof line, "%s round %.2f,%.2f,%.2f",
                      input->middleButtonHeld || input->shiftHeld ? "Pan" : "Turn", static_cast<double>(dragPivot->x),
                      static_cast<double>(dragPivot->y), static_cast<double>(dragPivot->z));
        std::cout << line << std::endl;
        lastX = input->pointerX;
        lastY = input->pointerY;
    }
    if (dragPivot && (input->pointerX != lastX || input->pointerY != lastY)) {
        const auto right = static_cast<float>(input->pointerX - lastX);
        const auto down = static_cast<float>(input->pointerY - lastY);
        const VoxmereScene::Camera view = controls->view();
        const bool panning = input->middleButtonHeld || input->shiftHeld;
        moveTo(panning
                   ? Orbit::panned(view, right, down, glm::length(*dragPivot - view.position), input->windowHeight)
                   : Orbit::turned(view, *dragPivot, -right * Orbit::degreesPerPixel, down * Orbit::degreesPerPixel));
        lastX = input->pointerX;
        lastY = input->pointerY;
    }
    if (input->wheelY != 0) {
        const glm::vec3 pivot = dragPivot ? *dragPivot : pivotUnderPointer(scene, groundHeight);
        moveTo(Orbit::zoomed(controls->view(), pivot, input->wheelY));
    }
}

bool OrbitCameraControlsController::takeKey(const std::string& key, const VoxmereScene::Scene& scene)
{
    auto controls = camera.sharedPointer();
    const auto bounds = scene.bounds();
    if (key == "Home") {
        if (bounds) {
            moveTo(Orbit::framing(controls->view(), *bounds, aspect()));
        }
        return true;
    }
    for (const auto& [name, side] : sideKeys) {
        if (key == name) {
            const auto seen = Orbit::fromSide(controls->view(), side, pivotOfScene(scene));
            moveTo(bounds ? Orbit::framing(seen, *bounds, aspect()) : seen);
            return true;
        }
    }
    return false;
}

VoxmereScene::Camera::Ray OrbitCameraControlsController::pointerRay() const
{
    auto input = inputController.sharedPointer();
    // The pixel's centre, in the window's size as it is now.
    return camera.sharedPointer()->view().rayThroughPixel(
        static_cast<float>(input->pointerX) + 0.5f, static_cast<float>(input->pointerY) + 0.5f,
        std::max(input->windowWidth, 1), std::max(input->windowHeight, 1));
}

glm::vec3 OrbitCameraControlsController::pivotUnderPointer(const VoxmereScene::Scene& scene, int groundHeight) const
{
    const auto ray = pointerRay();
    if (const auto target
        = VoxmereEditing::Aim::find(scene, { ray.from.x, ray.from.y, ray.from.z },
                                    { ray.direction.x, ray.direction.y, ray.direction.z }, groundHeight);
        target && target->cube) {
        return Orbit::centre(*target->cube);
    }
    return pivotOfScene(scene);
}

glm::vec3 OrbitCameraControlsController::pivotOfScene(const VoxmereScene::Scene& scene) const
{
    if (const auto bounds = scene.bounds()) {
        return Orbit::centre(*bounds);
    }
    const auto view = camera.sharedPointer()->view();
    return view.position + pivotAhead * view.front();
}

float OrbitCameraControlsController::aspect() const
{
    auto input = inputController.sharedPointer();
    return input->windowHeight > 0 ? static_cast<float>(input->windowWidth) / static_cast<float>(input->windowHeight)
                                   : 1;
}

} // namespace Voxmere
