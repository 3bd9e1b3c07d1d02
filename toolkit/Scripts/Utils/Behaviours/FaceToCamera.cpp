/*
 * Copies the rotation of the camera found on enabling, every late update.
 */
#include "toolkit/Scripts/Utils/Behaviours/FaceToCamera.h"

namespace Tavrik {

ENGINE_COMPONENT(FaceToCamera);

void FaceToCamera::OnLateUpdate() {
    if (FaceToMe) Object().SetRotation(FaceToMe->Object().Rotation());
}

}  // namespace Tavrik
