#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace Engine {

/// Which sides of the capsule touched something during a `Move`.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint32_t(a) | uint32_t(b));
}
inline constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint32_t(a) & uint32_t(b));
}
inline constexpr bool Has(CollisionFlags set, CollisionFlags flag) {
    return (uint32_t(set) & uint32_t(flag)) != 0;
}

/// An upright capsule moved by code, not by forces: `Move` sweeps it through the world, sliding along walls,
/// climbing steps up to `stepOffset` and refusing slopes steeper than `slopeLimit`. Writing the transform's
/// position places it there (a teleport); a capsule left overlapping something, by a teleport or by scenery moved
/// into it, is pushed out within a few moves. Dynamic bodies bump into it; it is not pushed back. Without a world,
/// `Move` just translates the transform.
class CharacterController : public Copyable<CharacterController, Collider> {
public:
    /// Metres, caps included; never less than the diameter.
    float height = 2;
    float radius = 0.5f;
    /// In the object's space.
    Vec3 center{0};
    /// Degrees from the horizontal; steeper ground counts as a wall.
    float slopeLimit = 45;
    /// The tallest ledge climbed without a jump, in metres.
    float stepOffset = 0.3f;
    /// The gap kept between the capsule and what it touches, in metres.
    float skinWidth = 0.08f;
    /// Moves shorter than this are skipped.
    float minMoveDistance = 0.001f;

    /// Sweeps the capsule by `motion` (world metres). Layers the matrix ignores against the object's layer and
    /// triggers never block.
    CollisionFlags Move(Vec3 motion);
    /// Moves by speed × the frame time, with gravity; true when grounded afterwards.
    bool SimpleMove(Vec3 speed);
    bool IsGrounded() const { return Has(flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return flags; }
    /// The distance covered by the last `Move` over the frame time, in m/s.
    Vec3 Velocity() const { return velocity; }
    /// The capsule's world centre.
    Vec3 WorldCenter() const;

    ShapeDesc Describe() const override;

private:
    /// Moves between checks for overlaps that the character did not walk into.
    static constexpr int kOverlapCheckInterval = 4;

    CollisionFlags flags = CollisionFlags::None;
    Vec3 velocity{0};
    float fallSpeed = 0;
    uint64_t movedStamp = 0;
    int movesSinceCheck = 0;
};

}  // namespace Engine
