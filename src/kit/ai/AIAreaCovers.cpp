// The zone's cover rating against the known players, and the choice of a free cover point for an enemy.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/Cover.h"
#include "kit/ai/MovementBehavior.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// A known player this near a cover point or nearer spoils it.
constexpr float kSpoilDistance = 10;

// The tag alone would accept any cover, so the hit object must also belong to the cover being
// rated.
bool HitsCover(const RaycastHit& hit, const Cover& cover) {
    const Object* object = hit.GetObject();
    return object && object->CompareTag(Cover::kTag) && cover.Owns(object->InstanceId());
}

bool TaggedCover(const RaycastHit& hit) {
    const Object* object = hit.GetObject();
    return object && object->CompareTag(Cover::kTag);
}

// Undoes all sides of the link. The enemy's pointer has to be cleared before the point forgets
// which enemy that was.
void Free(AIHelper::CoverPoint& point) {
    if (point.parentCover) --point.parentCover->countOfEnemiesBehindThisCover;
    if (point.aIController) point.aIController->currentCoverPoint = nullptr;
    point.aIController = nullptr;
}

}  // namespace

void AIArea::GetSuitableCovers() {
    // Characters, enemies, grass, noise and smoke are left out, so that they do not pass for
    // something that blocks the view.
    const uint32_t mask =
        ~Layers::Mask({Helper::kEnemyLayer, Helper::kGrassLayer, Helper::kNoiseLayer, Helper::kSmokeLayer,
                       Helper::kCharacterLayer, Helper::kMultiplayerCharacterLayer});
    suitableCoverPoints.clear();
    for (const auto& cover : allCoversInZone) {
        if (!cover) continue;
        // Recounted from the points themselves, so that the count starts right before
        // RateCoverPoint frees any of them.
        cover->countOfEnemiesBehindThisCover = static_cast<int>(std::count_if(
            cover->points.begin(), cover->points.end(), [](const auto& p) { return p && p->aIController; }));
        for (const auto& point : cover->points)
            if (point && point->pointTransform) RateCoverPoint(*cover, *point, mask);
    }
}

// Judges a point by casting a ray from a known player towards it. With no known player to test,
// the point keeps its earlier verdict.
void AIArea::RateCoverPoint(Cover& cover, AIHelper::CoverPoint& point, uint32_t mask) {
    const Vec3 at = point.pointTransform->transform.Position();
    for (const auto& known : allKnowPlayersInZone) {
        if (!known || !known->player) continue;
        const Vec3 from = known->player->transform.Position();
        const float d = Distance(from, at);
        // Besides spoiling near points, this keeps the division below away from zero, since d is
        // above 10 from there on.
        if (d <= kSpoilDistance) {
            point.isSuitablePoint = false;
            break;
        }
        const int count = Physics::RaycastNonAlloc(from, (at - from) / d, coversRaycasts, d, mask);
        // Nothing between player and point means the point lies open to view.
        if (count == 0) {
            point.isSuitablePoint = false;
            break;
        }
        if (count == 1) {
            point.isSuitablePoint = HitsCover(coversRaycasts[0], cover);
        } else {
            // With two hits the point also passes if hit 0 is another cover and hit 1 is this one.
            point.isSuitablePoint = HitsCover(coversRaycasts[0], cover) ||
                                    (TaggedCover(coversRaycasts[0]) && HitsCover(coversRaycasts[1], cover));
        }
    }
    if (point.isSuitablePoint) {
        // The list holds shared pointers, so the one that owns this point is looked up in the
        // cover.
        for (const auto& p : cover.points)
            if (p.get() == &point) suitableCoverPoints.push_back(p);
    } else if (point.aIController) {
        // A point that no longer suits turns its enemy out, and that enemy is then without cover
        // until it gets another point.
        Free(point);
    }
}

AIHelper::CoverPointPtr AIArea::GetSuitableCoverPoint(AIController& aiController) {
    if (suitableCoverPoints.empty()) return nullptr;
    const Vec3 at = aiController.GetTransform().Position();
    // A point without a transform gets distance 0 so that sorting still works; the loop below
    // passes over it.
    auto distance = [at](const AIHelper::CoverPointPtr& p) {
        return p->pointTransform ? Distance(at, p->pointTransform->transform.Position()) : 0.0f;
    };
    // A copy is sorted, which leaves the order of the zone's shared list alone.
    auto order = suitableCoverPoints;
    // Covers with fewer enemies come first and distance decides among equals: an empty cover 20
    // away goes before one with a single enemy 5 away.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const int ca = a->parentCover ? a->parentCover->countOfEnemiesBehindThisCover : 0;
        const int cb = b->parentCover ? b->parentCover->countOfEnemiesBehindThisCover : 0;
        return ca != cb ? ca < cb : distance(a) < distance(b);
    });
    const auto& current = aiController.currentCoverPoint;
    const bool hasCurrent = current && current->pointTransform;
    const float currentDistance = hasCurrent ? distance(current) : 0;
    for (const auto& p : order) {
        // An enemy that has a point moves only to a strictly nearer one: from a point 8 away,
        // another at 8 is refused and one at 6 may do. Taken points are skipped, and without a
        // target no point is chosen.
        if (!p->pointTransform || (hasCurrent && !(distance(p) < currentDistance)) || p->aIController ||
            !aiController.globalTarget)
            continue;
        const Vec3 target = aiController.globalTarget->GetTransform().Position();
        // From the cover the enemy must still be able to reach its target.
        if (Distance(p->pointTransform->transform.Position(), target) <= aiController.AttackRange()) return p;
    }
    return nullptr;
}

void AIArea::SetSuitableCoverPoint(AIController& aiController) {
    const AIHelper::CoverPointPtr p = GetSuitableCoverPoint(aiController);
    if (p) {
        if (aiController.currentCoverPoint) {
            // The old point is released through the enemy's pointer, so this has to come before
            // that pointer is cleared; other enemies can then take the point.
            aiController.currentCoverPoint->aIController = nullptr;
            aiController.currentCoverPoint = nullptr;
        }
        // Going to cover replaces a walk to a check point, and an active one would still mark that
        // walk as under way.
        if (aiController.currentPointToMove && aiController.currentPointToMove->ActiveSelf())
            aiController.currentPointToMove->SetActive(false);
        p->aIController = &aiController;
        aiController.currentCoverPoint = p;
        if (p->parentCover) ++p->parentCover->countOfEnemiesBehindThisCover;
        aiController.SetDest(p->pointTransform->transform.Position());
        // An enemy already moving just gets the new destination. Without an animator the flag
        // passed is false.
        if (aiController.agentIsStopped)
            aiController.StartMovement(aiController.anim && aiController.anim->GetBool("Covers State"));
        return;
    }
    // An enemy that already has a usable point stays with it when nothing better is found; one
    // without wanders.
    if (!aiController.currentCoverPoint || !aiController.currentCoverPoint->pointTransform)
        aiController.RandomMovementOnMap();
}

}  // namespace Halvorn::Brask::Scripts
