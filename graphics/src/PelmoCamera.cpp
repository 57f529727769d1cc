#include <Pelmo/PelmoCamera.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

PelmoCamera::PelmoCamera()
    : PelmoObject(nullptr)
{
}

glm::mat4 PelmoCamera::matrix()
{
    glm::vec3 eye = glm::vec3(PelmoObject::matrix() * glm::vec4(0, 0, 0, 1));
    const float degreesToRadians = 0.017453292f;
    float horizontal = (yaw - rotation->x) * degreesToRadians;
    float vertical = (pitch - rotation->y) * degreesToRadians;
    glm::vec3 direction = glm::normalize(glm::vec3(std::cos(horizontal) * std::cos(vertical), std::sin(vertical),
                                                   std::sin(horizontal) * std::cos(vertical)));
    const glm::mat4 view = glm::lookAtRH(eye, eye + direction, glm::vec3(0, 1, 0));
    if (worldScale == 1 && worldCentre == glm::vec3(0, 0, 0)) {
        return view;
    }
    return glm::translate(glm::scale(view, glm::vec3(worldScale)), -worldCentre);
}
