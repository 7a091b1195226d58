#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Tells the animator how fast its object goes over the ground, so that stride clips play at the pace that keeps
/// the feet where they stand: "Speed" in metres a second, and "WalkStride" and "RunStride" as that speed over each
/// clip's own. It measures after the frame's moves and the animator reads it in the next frame.
class EnemyGait : public Copyable<EnemyGait> {
public:
    /// The walk's and the run's root travel at their own pace, metres a second; set by the template.
    float walkSpeed = 1;
    float runSpeed = 1;
    /// How quickly the measure follows a change of speed, per second.
    float responsiveness = 12;

    float MeasuredSpeed() const { return speed; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Vec3 last{0};
    float speed = 0;
};

}  // namespace Wavebreak
