#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Camera;
}

namespace Wavebreak {

/// The level's target-framing camera. While its object is active it lends the scene's main camera its lens (field
/// of view in degrees, far clip plane in metres) and, late in every frame after the rig has placed the main camera,
/// moves that camera by this object's local position and turns it toward `lookAt`. Hiding the object hands the view
/// back: the main camera gets the lens it had. Without a main camera it does nothing.
class VirtualCamera : public Copyable<VirtualCamera> {
public:
    float fieldOfView = 60;
    float farClipPlane = 1000;
    Ref<Object> lookAt;

    /// The scene's main camera, whose view this one takes over; null when there is none.
    static Camera* Lens();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine Frame(Ref<VirtualCamera> self);
    void Apply(Camera& camera) const;

    float ownFieldOfView = 60;
    float ownFarClip = 1000;
    bool lent = false;
};

}  // namespace Wavebreak
