#include "kit/CharacterHelper.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {

void CameraOffset::Clone(const CameraOffset& cloneFrom) {
    // The eye-point aim values and the switch speed belong to the set-up tool's own pass, so a copy keeps them.
    const Vec3 keptAimPos = aimCameraObjPos;
    const Vec3 keptAimRot = aimCameraObjRot;
    const float keptSpeed = changeCameraSpeed;
    *this = cloneFrom;
    aimCameraObjPos = keptAimPos;
    aimCameraObjRot = keptAimRot;
    changeCameraSpeed = keptSpeed;
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
