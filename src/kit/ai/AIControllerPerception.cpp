// What the enemy sees, hears and finds near each frame, the blindness of grenades and a fallen comrade's corpse.
#include <algorithm>
#include <limits>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIAttack.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// A crouching player in grass is still seen this near.
constexpr float kGrassSightDistance = 2;
// A player has to be nearer than this, and nearer than globalTarget, to become closestTarget.
constexpr float kClosestTargetRange = 10;

}  // namespace

// Rebuilds the seen and near lists from nothing and lets ScanOpponent fill them, along with the
// nearest attackable player. The caller guarantees aiArea.
void AIController::ScanningProcess() {
    if (!aiArea->hasAnyPlayerInZone) return;
    allPlayersSeenByEnemy.clear();
    allPlayersNearEnemy.clear();
    float nearest = std::numeric_limits<float>::max();
    Ref<Controller> candidate;
    // The copy holds shared ownership of the records, so the loop and the reference passed to
    // ScanOpponent survive a removal caused by ClearEmptyPlayer.
    const AIHelper::Opponents records = allPlayersInScene;
    for (const auto& record : records) {
        if (!record) continue;
        if (!record->player) {
            aiArea->ClearEmptyPlayer(record, true);
            continue;
        }
        ScanOpponent(*record, nearest, candidate);
    }
    if (globalTarget) {
        const float toGlobal = Distance(GetTransform().Position(), globalTarget->GetTransform().Position());
        // The comparison is strict, so globalTarget itself does not become closestTarget. With
        // globalTarget at 8 units a candidate at 6 is taken; with it at 5, or with the candidate
        // at 12, closestTarget is emptied.
        closestTarget = nearest < kClosestTargetRange && nearest < toGlobal ? candidate : Ref<Controller>{};
    }
}

bool AIController::SeeBone(AIHelper::Opponent& record, const Ref<Object>& bone) {
    // The body's direction is preferred, and directionObject stands in when there is none. Without
    // either, or without the bone, the answer is false and the record's flags stay as they were.
    const Object* origin = bodyDirectionObject ? bodyDirectionObject.Get() : directionObject.Get();
    if (!origin || !bone) return false;
    return AIHelper::CheckRaycast(bone->transform, origin->transform, peripheralHorizontalAngle, centralHorizontalAngle,
                                  heightToSee, distanceToSee, currentState == States::Attack, record.seeDirectly,
                                  record.isObstacle, visionHits, record.inSight);
}

void AIController::ScanOpponent(AIHelper::Opponent& record, float& nearest, Ref<Controller>& candidate) {
    Controller& player = *record.controller;
    // A dead player, or one in another navigation area, loses his sight and nearness flags and
    // cannot become the candidate. hearPlayer is left alone, as StopHearing clears it.
    if (player.health <= 0 || player.currentNavMeshArea != aiArea->navigationArea) {
        record.seePlayerHead = record.seePlayerHips = record.inAttentionZone = false;
        return;
    }
    const float d = Distance(GetTransform().Position(), player.GetTransform().Position());
    const auto& self = allPlayersInScene;
    auto own = AIHelper::FindByController(self, &player);
    const bool attack = currentState == States::Attack;
    const auto type = opponentsDetectionType;
    if (type == Detection::CloseRange || type == Detection::All) {
        record.inAttentionZone = d <= detectionDistance;
        if (record.inAttentionZone) {
            // Attention may not fall in the frame after a contact, and the 3 seconds that OnUpdate
            // waits start again.
            canReduceAttentionValue = false;
            increaseAttentionValueTimer = 0;
            allPlayersNearEnemy.push_back(own);
        }
    }
    // Direct sight is a verdict of this scan alone.
    record.seeDirectly = false;
    if (type == Detection::Vision || type == Detection::All) {
        if (d < distanceToSee) {
            // Hips and head are tested separately, so a player half behind cover still counts when
            // one of them is visible. Under a grenade's effect neither ray is cast and both flags
            // become false.
            record.seePlayerHips = !grenadeEffect && SeeBone(record, player.BodyObjects.Hips);
            record.seePlayerHead = !grenadeEffect && SeeBone(record, player.BodyObjects.Head);
            const bool hidden = player.inGrass && !(d < kGrassSightDistance && player.isCrouch);
            // Grass hides a player until the enemy attacks; from then on it no longer matters. For
            // a hidden player the two flags stay set, but he does not enter the seen list and does
            // not hold attention up.
            if ((record.seePlayerHips || record.seePlayerHead) && (attack || !hidden)) {
                canReduceAttentionValue = false;
                increaseAttentionValueTimer = 0;
                allPlayersSeenByEnemy.push_back(own);
            }
        } else {
            record.seePlayerHips = record.seePlayerHead = false;
        }
    } else if (attack && d < distanceToSee) {
        // An enemy that detects by hearing or close range alone uses its eyes just while
        // attacking, and looks for the hips only. OnStart gives these enemies a taller height band
        // for this check.
        record.seePlayerHips = SeeBone(record, player.BodyObjects.Hips);
        if (record.seePlayerHips) allPlayersSeenByEnemy.push_back(own);
    } else {
        record.seePlayerHips = false;
    }
    // Distance decides here, not sight: a player behind a wall can be the candidate. On equal
    // distances the earlier record stays.
    if (attack && d < nearest && d < distanceToSee) {
        nearest = d;
        candidate = &player;
    }
}

// Entries are matched by controller, since the queued record may be the zone's object rather than
// this enemy's own. A player queued twice does no harm when the list holds him once: the second
// search finds nothing.
void AIController::ClearEmptyPlayers() {
    for (const auto& record : playersToRemove) {
        if (!record) continue;
        auto it = std::find_if(allPlayersInScene.begin(), allPlayersInScene.end(), [&record](const auto& own) {
            return own && own->controller.Get() == record->controller.Get();
        });
        if (it != allPlayersInScene.end()) allPlayersInScene.erase(it);
    }
    playersToRemove.clear();
}

void AIController::HearPlayer(Controller& player) {
    if (opponentsDetectionType != Detection::Hearing && opponentsDetectionType != Detection::All) return;
    if (!aiArea || player.health <= 0) return;
    const Object* origin = bodyDirectionObject ? bodyDirectionObject.Get() : directionObject.Get();
    if (!origin) return;
    // Walls between the noise and the enemy stop it.
    if (AIHelper::IsObstacle(player.GetTransform().Position(), origin->transform, false, visionHits)) return;
    auto zone = AIHelper::FindByController(aiArea->allPlayersInScene, &player);
    auto own = AIHelper::FindByController(allPlayersInScene, &player);
    if (!zone) return;
    // The enemy's own record is the one its scan copies into the zone's.
    zone->hearPlayer = true;
    if (own) own->hearPlayer = true;
    canReduceAttentionValue = false;
    increaseAttentionValueTimer = 0;
    // This list holds the zone's records, unlike the seen and near lists, which hold the enemy's
    // own. The lookup keeps a player who makes noise repeatedly from being entered twice.
    if (!AIHelper::FindByController(allPlayersHeardByEnemy, &player)) allPlayersHeardByEnemy.push_back(zone);
}

void AIController::StopHearing() {
    for (const auto& record : allPlayersHeardByEnemy)
        if (record) record->hearPlayer = false;
    // Both copies of the flag have to fall: HearPlayer sets it in the zone's record and in the
    // enemy's own, and IndependentEndOfAttack would keep seeing contact through the latter.
    for (const auto& own : allPlayersInScene)
        if (own) own->hearPlayer = false;
    allPlayersHeardByEnemy.clear();
}

// Gives back the hands layer that UpdateGrenadeEffect held at 0. An enemy already warned or
// attacking walks on, while one on its route reports its own position to the zone as an explosion.
void AIController::EndGrenadeEffect() {
    SetHandsWeight(1);
    if (currentState == States::Warning || currentState == States::Attack)
        StartMovement(false);
    else if (aiArea)
        aiArea->CheckExplosion(GetTransform().Position());
    grenadeEffect = false;
}

void AIController::SeeFlash(const Transform& flash) {
    // The search covers every enemy the scene lookup returns, not those of one zone, and each is
    // tested with its own angles and distances.
    for (AIController* enemy : Scenes::FindAllOf<AIController>()) {
        if (!enemy->Enabled() || !enemy->directionObject) continue;
        if (!AIHelper::CheckRaycast(flash, enemy->directionObject->transform, enemy->peripheralHorizontalAngle,
                                    enemy->centralHorizontalAngle, enemy->heightToSee, enemy->distanceToSee,
                                    enemy->visionHits))
            continue;
        enemy->grenadeEffect = true;
        // While aiAttack reports the flash as running, UpdateGrenadeEffect does not lift the
        // blindness.
        if (enemy->aiAttack) enemy->aiAttack->StartFlash();
    }
}

// Runs once a frame until an enemy on its route notices the body, then alerts the zone and ends.
Routine AIController::SomeoneSeeCorps() {
    Ref<AIArea> zone = aiArea;
    const Ref<Object> corpse = &Owner();
    // Either object may be gone after a suspension, so both references are tested again on each
    // resume before they are used.
    while (zone && corpse) {
        const Vec3 at = corpse->transform.Position();
        for (const auto& ref : zone->allEnemiesInZone) {
            AIController* e = ref.Get();
            if (!e || e->currentState != States::Waypoints) continue;
            const auto type = e->opponentsDetectionType;
            const bool sees =
                (type == Detection::Vision || type == Detection::All) && e->visionDetectionTime > 0 &&
                e->directionObject &&
                AIHelper::CheckRaycast(corpse->transform, e->directionObject->transform, e->peripheralHorizontalAngle,
                                       e->centralHorizontalAngle, e->heightToSee, e->distanceToSee, e->visionHits);
            // Nearness ignores walls and facing. An enemy that detects by hearing alone passes
            // neither test and so does not discover a body.
            const bool near = (type == Detection::CloseRange || type == Detection::All) && e->rangeDetectionTime > 0 &&
                              Distance(e->GetTransform().Position(), at) < e->detectionDistance;
            if (sees || near) {
                zone->ManagePlayersBetweenOpponents();
                // Leaving right after the alert keeps the loop from touching the zone's list
                // again, and makes one body raise one alert.
                co_return;
            }
        }
        co_await NextFrame{};
    }
}

}  // namespace Halvorn::Brask::Scripts
