#pragma once

namespace Engine {

/// Surface response of a collider. Two touching colliders use the mean of their frictions and the larger
/// bounciness.
struct PhysicsMaterial {
    /// 0 is ice; around 1 rubber on concrete.
    float friction = 0.6f;
    /// 0 keeps nothing of the approach speed, 1 bounces back at full speed.
    float bounciness = 0;
};

}  // namespace Engine
