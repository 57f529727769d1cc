#include <Pelmo/PelmoCamera.h>

#include <VoxmereScene/Camera.h>

#include <glm/gtc/matrix_transform.hpp>

PelmoCamera::PelmoCamera()
    : PelmoObject(nullptr)
{
}

glm::mat4 PelmoCamera::matrix()
{
    glm::vec3 eye = glm::vec3(PelmoObject::matrix() * glm::vec4(0, 0, 0, 1));
    // The view's own yaw and pitch are -90 and 0 beyond this camera's.
    const glm::vec3 direction = VoxmereScene::Camera::frontOf(rotation->x - (yaw + 90), rotation->y - pitch);
    return glm::lookAtRH(eye, eye + direction, glm::vec3(0, 1, 0));
}
