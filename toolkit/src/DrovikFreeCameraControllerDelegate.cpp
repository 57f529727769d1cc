/*
 * Gives the camera update callback an empty body, so the notification has no effect here.
 */
#include <VostrelEngineGameToolkit/DrovikFreeCameraControllerDelegate.h>

void DrovikFreeCameraControllerDelegate::freeCameraControllerDidUpdateCamera(
    std::shared_ptr<DrovikFreeCameraController>, std::shared_ptr<VostrelCore::Object>)
{
}
