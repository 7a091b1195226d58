/*
 * Looks the camera up once, on creation, and turns the object towards it in each late update,
 * skipping those where the reference yields no object.
 */
#include "services/effects/Billboard.h"

#include "engine/scene/SceneManager.h"

namespace Wavebreak {

void Billboard::OnCreate() {
    cameraTransform = Scenes::FindWithTag("MainCamera");
}

void Billboard::OnLateUpdate() {
    if (const Object* camera = cameraTransform.Get())
        GetTransform().SetForward(camera->transform.Position() - GetTransform().Position());
}

}  // namespace Wavebreak
