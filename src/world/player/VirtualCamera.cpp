#include "world/player/VirtualCamera.h"

#include "engine/render/Camera.h"

namespace Wavebreak {

Camera* VirtualCamera::Lens() {
    return Camera::Main();
}

void VirtualCamera::OnEnable() {
    if (Camera* camera = Lens()) {
        ownFieldOfView = camera->fieldOfView;
        ownFarClip = camera->farClip;
        lent = true;
    }
    StartRoutine(Frame(this), "Frame");
}

void VirtualCamera::OnDisable() {
    if (!lent) return;
    lent = false;
    if (Camera* camera = Lens()) {
        camera->fieldOfView = ownFieldOfView;
        camera->farClip = ownFarClip;
    }
}

Routine VirtualCamera::Frame(Ref<VirtualCamera> self) {
    // At the end of the frame the rig has placed the main camera; this view then has the last word.
    while (self) {
        co_await WaitForEndOfFrame{};
        if (!self) break;
        if (Camera* camera = Lens()) self->Apply(*camera);
    }
}

void VirtualCamera::Apply(Camera& camera) const {
    camera.fieldOfView = fieldOfView;
    camera.farClip = farClipPlane;
    // This object's own offset lifts the view from where the rig put it, as the boss intro's rise does.
    Transform& view = camera.GetTransform();
    view.SetPosition(view.Position() + GetTransform().LocalPosition());
    if (lookAt) camera.GetTransform().LookAt(lookAt->transform.Position());
}

}  // namespace Wavebreak
