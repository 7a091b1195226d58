#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Circles the scene's main camera about a target: late in every frame it stands `distance` metres behind the
/// target, `height` above it and `shoulder` to its right, at the heading `horizontalAxisValue` (degrees about the
/// vertical), and looks along that heading at the point `lookHeight` above the target, shifted by the same
/// shoulder. The distances are in the target's own scale, so a giant is framed as a hero is. Without a main camera
/// or a target it does nothing.
class OrbitalFollow : public Copyable<OrbitalFollow> {
public:
    Ref<Object> target;
    float horizontalAxisValue = 0;
    float distance = 5;
    float height = 2;
    float lookHeight = 1.6f;
    float shoulder = 0.8f;

    /// Where the camera stands for a target at `pivot` of `scale`, and the point it looks at.
    Vec3 CameraPosition(Vec3 pivot, float scale = 1) const;
    Vec3 LookPoint(Vec3 pivot, float scale = 1) const;

protected:
    void OnLateUpdate() override;
};

}  // namespace Wavebreak
