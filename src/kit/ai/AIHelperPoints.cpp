// Nearest points, and the points enemies walk to or inspect on the navigation mesh.
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "kit/Helper.h"
#include "kit/ai/AIHelper.h"

namespace Halvorn::Brask::Scripts::AIHelper {
namespace {

constexpr float kRadiansPerDegree = 3.1415927f / 180;
constexpr int kCapLeast = 90, kCapMost = 180;
constexpr float kCapScaleLeast = 0.4f;
constexpr float kShortDirection = 0.00001f;
constexpr int kAttackAngle = 50, kRetryAngle = 100;
constexpr int kAttackPointTries = 3;
constexpr float kAttackSampleRange = 1000, kAttackSampleLimit = 3;

}  // namespace

// Compares squared distances, which gives the same order without a square root. On a tie the
// earlier point wins, and null comes back when the list is empty or holds only null entries.
Transform* GetNearestPoint(std::span<Transform* const> points, Vec3 position) {
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* point : points) {
        if (!point) continue;
        const float d = SqrLength(point->Position() - position);
        if (d < best) {
            best = d;
            nearest = point;
        }
    }
    return nearest;
}

// Leaves out the current and previous points so that a walker does not turn straight back. The
// answer is also 0 when the list is empty or no entry qualifies, so 0 alone does not prove that a
// point was found.
int GetNearestPoint(const std::vector<CheckPoint>& points, Vec3 position, int curIndex, int previousIndex) {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (i == curIndex || i == previousIndex || !points[i].point) continue;
        const float d = SqrLength(points[i].point->transform.Position() - position);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

Transform& CreatePointToCheck(Vec3 position, std::string_view /*type*/) {
    Object& point = Scenes::Active().CreateObject("Point to check");
    point.transform.SetPosition(position);
    return point.transform;
}

// Nothing is random here: the point lies on the rim of the circle, and the caller chooses the
// angle. Angle 0 is straight behind the transform and 90 is to its right, so radius 10 gives 10
// units back or 10 units right.
Vec3 RandomPointInCircle(const Transform& transform, float radius, float angle) {
    const float a = angle * kRadiansPerDegree;
    return transform.Position() + (std::sin(a) * transform.Right() - std::cos(a) * transform.Forward()) * radius;
}

// Angles from 90 up to 180 degrees make the cosine zero or negative, so the result points sideways
// to backwards relative to targetDirection. The scale shrinks just the sideways part, so the
// vector may be shorter than 1: about 0.4 at 90 degrees with scale 0.4.
Vec3 GetPointOnUnitSphereCap(const Quat& targetDirection) {
    const float angle = static_cast<float>(Random::Range(kCapLeast, kCapMost)) * kRadiansPerDegree;
    Vec2 disc = Random::InsideUnitCircle();
    // A draw at the very centre has no direction to normalise, so it becomes zero and the result
    // lies on the axis.
    disc = Length(disc) <= kShortDirection ? Vec2{0, 0} : Normalized(disc);
    const float scale = Random::Range(kCapScaleLeast, 1.0f);
    const float side = std::sin(angle) * scale;
    return targetDirection * Vec3{disc.x * side, disc.y * side, std::cos(angle)};
}

Transform* RandomNavigationPoint(const Transform& baseTransform, int radius, std::string_view type, int areaMask,
                                 Transform* point, const Transform& aiTransform) {
    const Vec3 direction =
        type == "attack" ? GetPointOnUnitSphereCap(aiTransform.Rotation()) : Random::InsideUnitSphere();
    const float r = static_cast<float>(radius);
    // The radius is used twice, as the reach of the random offset and as the search range. With
    // radius 10 the result can therefore lie up to 20 units from the base.
    const auto hit = NavMesh::SamplePosition(baseTransform.Position() + direction * r, r, areaMask);
    // A failed sample gives no point rather than one at the world origin.
    if (!hit) return nullptr;
    if (!point) return &CreatePointToCheck(hit->position, type);
    // A point passed in is moved and reused instead of creating another object; it is activated
    // first in case it was switched off.
    point->Owner().SetActive(true);
    point->SetPosition(hit->position);
    return point;
}

// The counter belongs to the caller and must start at 0 to allow three tries. With a count already
// at 2 or more, a single failed try returns null.
Transform* GenerateAttackMovementPointOnNavigationMesh(const Transform& target, float distance, int& functionCount,
                                                       int /*curAngle*/) {
    ++functionCount;
    // Angles around 0 put the candidate in an arc behind the target, up to 50 degrees to either
    // side.
    const Vec3 candidate =
        RandomPointInCircle(target, distance, static_cast<float>(Random::Range(-kAttackAngle, kAttackAngle)));
    // The wide search finds the nearest mesh almost anywhere, and the limit below then rejects a
    // candidate too far from it: 2 units off passes, 4 does not. The line to just above the target
    // must also be clear.
    const auto hit = NavMesh::SamplePosition(candidate, kAttackSampleRange, NavArea::kAllAreas);
    const bool usable =
        hit && Distance(hit->position, candidate) < kAttackSampleLimit &&
        !Physics::Linecast(candidate, target.Position() + kUp, static_cast<uint32_t>(Helper::LayerMask()));
    if (usable) {
        Transform& point = CreatePointToCheck(candidate, "attack");
        point.SetPosition({candidate.x, target.Position().y, candidate.z});
        return &point;
    }
    if (functionCount < kAttackPointTries)
        return GenerateAttackMovementPointOnNavigationMesh(target, distance, functionCount,
                                                           Random::Range(-kRetryAngle, kRetryAngle));
    return nullptr;
}

}  // namespace Halvorn::Brask::Scripts::AIHelper
