#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// World positions of a limb's joints: upper (shoulder, hip), middle (elbow, knee) and end (hand, foot).
struct LimbPose {
    Vec3 upper, middle, end;
};

/// World rotations to apply to the upper and middle bones (each pre-multiplied onto the bone's world rotation, the
/// middle one after the upper one has turned) so the end bone reaches the target.
struct LimbTurn {
    Quat upper{1, 0, 0, 0};
    Quat middle{1, 0, 0, 0};
};

/// Solves a two-bone limb for `target`. Bone lengths are kept: a target beyond reach straightens the limb toward
/// it, one too near folds it as far as the lengths allow. The bend plane keeps the limb's present bend, turned
/// toward `hint` by `hintWeight` (0 to 1); a straight limb bends toward the hint, or toward `fallbackBend`.
LimbTurn SolveTwoBone(const LimbPose& limb, Vec3 target, Vec3 hint, float hintWeight, Vec3 fallbackBend);

/// Where the end of the limb lands after the turn.
LimbPose Apply(const LimbPose& limb, const LimbTurn& turn);

}  // namespace Engine
