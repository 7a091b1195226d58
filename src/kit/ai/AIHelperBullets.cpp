// What an enemy's bullet does where it lands.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "kit/BodyPartCollider.h"
#include "kit/ai/AIController.h"
#include "kit/ai/AIHelper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/Surface.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts::AIHelper {
namespace {

constexpr float kBloodDepth = 0.15f;
constexpr float kBloodAim = 2;
constexpr float kHitMarkerReach = 1000;
constexpr float kPushForce = 500;
constexpr float kSparksLift = 0.01f, kDecalLift = 0.001f;

// Both sides must be bots. If either one is an ordinary enemy the damage is skipped, while the
// push and the surface effects in CheckBulletRaycast still happen.
bool MayHurt(const AIController& owner, const AIController& victim) {
    return owner.multiplayerBot && victim.multiplayerBot;
}

// Material acts as the switch for the whole set: without it there are no sparks, decal or sound.
// The sound is played by the decal's own AudioSource, so a surface with sparks but no Hit object
// stays silent.
void PlaceSurfaceEffects(const Surface& surface, const RaycastHit& hit, Object& target) {
    if (!surface.Material) return;
    const Quat turn = FromToRotation(kForward, hit.normal);
    if (surface.Sparks) Instantiate(*surface.Sparks, hit.point + hit.normal * kSparksLift, turn).SetActive(true);
    if (!surface.Hit) return;
    // The decal is made a child of the target so that it follows a moving object. Its pose is then
    // set again in world space, because a pose given together with a parent is local.
    Object& decal = Instantiate(*surface.Hit, hit.point + hit.normal * kDecalLift, turn, &target);
    decal.transform.SetPositionAndRotation(hit.point + hit.normal * kDecalLift, turn);
    decal.SetActive(true);
    if (surface.HitAudio) decal.Require<AudioSource>().PlayOneShot(surface.HitAudio);
}

}  // namespace

// Applies one hit to either a character or an enemy. If both pointers are given the character
// branch wins and the enemy is left alone; if both are null nothing happens.
void BulletDamage(const Transform& owner, const BodyPartCollider& bodyPart, const RaycastHit& hit,
                  const Transform* hipsBone, float damage, const Helper::ActorID& attacker, AIController* enemy,
                  Controller* character) {
    if (!enemy && !character) return;
    Object* target = hit.GetObject();
    const char* kind = bodyPart.bodyPart == BodyPartCollider::BodyPart::Head ? "headshot" : "bullet";
    const Quat bloodTurn = LookRotation(hit.point - hit.normal * kBloodAim);
    // The blood source sits slightly behind the struck surface, against the normal: a hit at z = 0
    // with the normal along +z puts it at z = -0.15.
    const Vec3 bloodAt = hit.point - hit.normal * kBloodDepth;
    // Without a known hips bone this is false, so blood is then allowed on whatever part was hit.
    const bool onHips = target && hipsBone && &target->transform == hipsBone;
    const std::vector<Ref<Object>>* effects = nullptr;
    if (character) {
        // The marker point lies far beyond the shooter on the line from the character through the
        // shooter. With the character at x = 0 and the shooter at x = 10 it is 10 + 10 * 1000 =
        // 10010, so it keeps the shooter's direction.
        character->Damage(damage, kind, attacker);
        const Vec3 from =
            owner.Position() + (owner.Position() - character->GetTransform().Position()) * kHitMarkerReach;
        // A UI manager of another type makes the cast null, and the hit then shows no marker.
        if (auto* hud = dynamic_cast<WeaponHud*>(character->UIManager.Get())) hud->CreateHitMarker(from);
    } else {
        if (enemy->bloodProjector && target && !onHips)
            WeaponsHelper::CreateBlood(enemy->bloodProjector.Get(), bloodAt, bloodTurn, &target->transform,
                                       enemy->BloodHoles);
        enemy->Damage(damage, kind, attacker);
        // Set in the enemy branch alone, so a hit on a character adds no extra blood effects
        // below.
        effects = &enemy->additionalHitEffects;
    }
    if (effects)
        WeaponsHelper::InstantiateAdditionalBloodEffects(*effects, hit.point, LookRotation(hit.normal), nullptr);
}

// Damage, push and surface effects are independent steps: a target may have any mix of body part,
// Rigidbody and Surface, and one missing component does not stop the others.
void CheckBulletRaycast(AIController& owner, const RaycastHit& hit, Vec3 direction) {
    Object* target = hit.GetObject();
    if (!target) return;
    if (const BodyPartCollider* zone = target->Get<BodyPartCollider>()) {
        if (Controller* character = zone->controller.Get()) {
            // An ordinary enemy may always hurt a character; friendly fire is a bot-mode rule.
            const Transform* hips = character->BodyObjects.Hips ? &character->BodyObjects.Hips->transform : nullptr;
            BulletDamage(owner.GetTransform(), *zone, hit, hips, static_cast<float>(owner.A().Damage), {}, nullptr,
                         character);
        } else if (AIController* victim = zone->aiController.Get(); victim && MayHurt(owner, *victim)) {
            // The first body part stands in for the hips here, and an empty slot passes null.
            const Transform* hips = victim->BodyParts[0] ? &victim->BodyParts[0]->transform : nullptr;
            BulletDamage(owner.GetTransform(), *zone, hit, hips, static_cast<float>(owner.A().Damage), {}, victim,
                         nullptr);
        }
    }
    // The force acts at the hit point, so an off-centre hit also spins the body. Its strength
    // scales with the length of direction, being 500 for a unit vector.
    if (Rigidbody* body = target->Get<Rigidbody>()) body->AddForceAtPosition(direction * kPushForce, hit.point);
    if (const Surface* surface = target->Get<Surface>()) PlaceSurfaceEffects(*surface, hit, *target);
}

}  // namespace Halvorn::Brask::Scripts::AIHelper
