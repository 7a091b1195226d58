#include "engine/physics/internal/CharacterMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Convert.h"

namespace Engine::Detail {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetrations = 4;
/// Motion left after a slide below this is dropped, in metres.
constexpr float kNegligible = 1e-5f;
/// How far ahead of a ledge's edge the ground probe looks, and how far above it starts, in metres.
constexpr float kProbeAhead = 0.02f;
constexpr float kProbeLift = 0.05f;
/// Slopes within this of the limit still count as walkable, so that the limit itself can be walked.
constexpr float kSlopeTolerance = 1e-3f;
/// The skin is kept across the contact normal; at grazing angles the back-off along the motion is capped.
constexpr float kMinApproach = 0.2f;
/// A ledge this much above the step offset is still taken, for rounding, in metres.
constexpr float kStepTolerance = 0.01f;

}  // namespace

CharacterMotion::CharacterMotion(WorldState& state, ColliderBinding& binding, const CharacterController& controller)
    : state(state),
      binding(binding),
      shape(binding.scaled.radius, binding.scaled.segment),
      radius(binding.scaled.radius),
      segment(binding.scaled.segment),
      skin(std::max(controller.skinWidth, 0.0f)),
      stepOffset(std::max(controller.stepOffset, 0.0f)),
      minSlopeNormal(std::cos(Clamp(controller.slopeLimit, 0.0f, 90.0f) * kDegToRad)) {
    filter.layerMask = PhysicsWorld::Current()->CollisionMask(binding.Owner().layer);
    filter.triggers = QueryTriggers::Ignore;
    filter.ignore = binding.object.get();
}

bool CharacterMotion::Walkable(Vec3 normal) const {
    return normal.y >= minSlopeNormal - kSlopeTolerance;
}

void CharacterMotion::Place(Vec3 center) {
    btCollisionObject& object = *binding.object;
    object.setWorldTransform(ToBt(center, kIdentity));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    state.world.updateSingleAabb(&object);
}

Vec3 CharacterMotion::Depenetrate(Vec3 center) {
    for (int round = 0; round < kMaxDepenetrations; ++round) {
        Place(center);
        state.overlapScratch.clear();
        state.pushScratch.clear();
        OverlapCallback callback;
        callback.filter = filter;
        callback.query = binding.object.get();
        callback.found = &state.overlapScratch;
        callback.pushes = &state.pushScratch;
        state.world.contactTest(binding.object.get(), callback);
        if (state.pushScratch.empty()) break;
        // The deepest push along each axis direction, so that two walls pushing the same way do not add up.
        Vec3 most{0}, least{0};
        for (Vec3 push : state.pushScratch) most = glm::max(most, push), least = glm::min(least, push);
        center += most + least;
    }
    return center;
}

CharacterMotion::Contact CharacterMotion::Cast(Vec3 from, Vec3 direction, float distance) {
    Contact contact;
    HitCollector collector(state.hitScratch, state.ownerScratch, 1);
    SweepCallback callback;
    callback.filter = filter;
    callback.collector = &collector;
    callback.origin = from;
    callback.direction = direction;
    callback.length = distance;
    callback.facingOnly = true;
    state.world.convexSweepTest(&shape, ToBt(from, kIdentity), ToBt(from + direction * distance, kIdentity), callback);
    if (state.hitScratch.empty()) return contact;
    const RaycastHit& hit = state.hitScratch[0];
    contact = {true, hit.distance, hit.normal, hit.point};
    return contact;
}

void CharacterMotion::Slide(Pass& pass, Vec3 motion, bool vertical) {
    Vec3 remaining = motion;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        float length = Length(remaining);
        if (length < kNegligible) return;
        Vec3 direction = remaining / length;
        Contact contact = Cast(pass.center, direction, length + skin);
        if (!contact.hit) {
            pass.center += remaining;
            return;
        }
        float travel = BackOff(contact, direction);
        pass.center += direction * travel;
        float bottom = pass.center.y - segment * 0.5f;
        float top = pass.center.y + segment * 0.5f;
        if (contact.point.y <= bottom) {
            pass.flags = pass.flags | CollisionFlags::Below;
            if (vertical && direction.y < 0) pass.landed = true, pass.ground = contact.point;
        } else if (contact.point.y >= top) {
            pass.flags = pass.flags | CollisionFlags::Above;
        } else {
            pass.flags = pass.flags | CollisionFlags::Sides;
        }
        Vec3 normal = contact.normal;
        if (!vertical && !Walkable(normal)) pass.blocked = true;
        // Ground too steep to stand on is a wall to sideways motion: it may be slid along, not climbed.
        if (!vertical && !Walkable(normal)) {
            Vec3 flat{normal.x, 0, normal.z};
            if (!IsUnset(flat)) normal = Normalized(flat);
        }
        remaining = direction * (length - travel);
        remaining -= normal * Dot(remaining, normal);
        if (vertical && Walkable(contact.normal)) return;
    }
}

float CharacterMotion::BackOff(const Contact& contact, Vec3 direction) const {
    float approach = std::max(-Dot(direction, contact.normal), kMinApproach);
    // Negative within the skin: a capsule that slid closer than its skin moves back out to it.
    return std::max(-skin, contact.distance - skin / approach);
}

void CharacterMotion::Drop(Pass& pass, float distance) {
    Contact contact = Cast(pass.center, {0, -1, 0}, distance + skin);
    if (!contact.hit) {
        pass.center.y -= distance;
        return;
    }
    pass.center.y -= BackOff(contact, {0, -1, 0});
    pass.flags = pass.flags | CollisionFlags::Below;
    pass.landed = true;
    pass.ground = contact.point;
}

CharacterMotion::Pass CharacterMotion::Attempt(Vec3 center, Vec3 horizontal, float up, float down, float stepUp) {
    Pass pass;
    pass.center = center;
    if (up + stepUp > 0) Slide(pass, {0, up + stepUp, 0}, true);
    float raised = std::clamp(pass.center.y - center.y - up, 0.0f, stepUp);
    pass.flags = pass.flags & CollisionFlags::Above;
    Slide(pass, horizontal, false);
    // Back down by the step without sliding, so that a ledge's edge holds the capsule; then the fall.
    if (raised > 0) Drop(pass, raised);
    if (!pass.landed && down > 0) Slide(pass, {0, -down, 0}, true);
    return pass;
}

bool CharacterMotion::StandsOnWalkable(const Pass& pass, Vec3 horizontal) {
    if (!pass.landed) return true;
    // The capsule's round bottom meets a ledge's edge at a slant; the ground just past the edge tells its slope.
    Vec3 ahead = Normalized(horizontal) * kProbeAhead;
    Vec3 from = pass.ground + ahead + Vec3{0, kProbeLift + stepOffset, 0};
    HitCollector collector(state.hitScratch, state.ownerScratch, 1);
    RayCallback callback;
    callback.filter = filter;
    callback.collector = &collector;
    callback.origin = from;
    callback.length = kProbeLift * 2 + stepOffset;
    callback.from = ToBt(from);
    callback.to = ToBt(from - Vec3{0, callback.length, 0});
    state.world.rayTest(callback.from, callback.to, callback);
    if (state.hitScratch.empty()) return true;
    return Walkable(state.hitScratch[0].normal);
}

Vec3 CharacterMotion::Run(Vec3 center, Vec3 motion, bool resolveOverlaps, CollisionFlags& flags) {
    Vec3 start = resolveOverlaps ? Depenetrate(center) : center;
    Vec3 horizontal{motion.x, 0, motion.z};
    float up = std::max(motion.y, 0.0f), down = std::max(-motion.y, 0.0f);
    Pass pass = Attempt(start, horizontal, up, down, 0);
    // Only a blocked walk tries the step: most moves need two sweeps.
    if (pass.blocked && stepOffset > 0 && !IsUnset(horizontal)) {
        Pass stepped = Attempt(start, horizontal, up, down, stepOffset);
        float feet = start.y - segment * 0.5f - radius;
        bool tooHigh = stepped.landed && stepped.ground.y > feet + stepOffset + kStepTolerance;
        auto progress = [&](const Pass& p) { return Dot(p.center - start, horizontal); };
        if (!tooHigh && progress(stepped) > progress(pass) + kNegligible && StandsOnWalkable(stepped, horizontal))
            pass = stepped;
    }
    Place(pass.center);
    flags = pass.flags;
    return pass.center;
}

}  // namespace Engine::Detail
