// Shots and reloads: one ray from the muzzle to the target under the crosshair, and the magazine refilled from the
// holder's reserve.
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "services/sound/WeaponSoundManager.h"
#include "world/enemies/IDamagable.h"
#include "world/guns/Weapon.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

/// The shot ray skips layer 2 and layer 12.
constexpr uint32_t kShotMask = ~(Layers::Bit(Layers::kIgnoreRaycast) | Layers::Bit(12));
// Below this length the muzzle practically sits on the aim point and normalising would divide by
// almost nothing.
constexpr float kShortest = 0.00001f;
/// The tracer turns toward the shot by at most this much, radians.
constexpr float kTracerTurn = 1;
constexpr int kHandLayer = 1;

/// The middle of the target's box collider, else of its capsule; false when it has neither.
bool AimPoint(const Object& target, Vec3& point) {
    // The centre of the bounds is used rather than the object's position, which may lie elsewhere,
    // for instance at the feet.
    if (const auto* box = target.Get<BoxCollider>()) {
        point = box->Bounds().center;
        return true;
    }
    if (const auto* capsule = target.Get<CapsuleCollider>()) {
        point = capsule->Bounds().center;
        return true;
    }
    return false;
}

}  // namespace

// The result reports only whether a target was in the crosshair, not whether a bullet left. With
// an empty magazine a refill or the empty click happens even without a target.
bool Weapon::Shoot() {
    Object* target = player ? player->EnemyObjInCrosshair() : nullptr;
    if (isReloading) return target != nullptr;
    if (currentAmmo >= 1) {
        if (canFire && target) MakeShot(*target);
        return target != nullptr;
    }
    if (Reserve() >= 1) {
        Reload();
    } else if (canFire) {
        if (soundManager) soundManager->PlayEmptySound();
        // The click shares the cool-down of a real shot, so with an interval of 0.4 s repeated
        // attempts click at most once in 0.4 s.
        StartFireInterval();
    }
    return target != nullptr;
}

void Weapon::MakeShot(Object& target) {
    Vec3 origin{0}, direction{0}, aim{0};
    if (AimPoint(target, aim)) {
        // Without a controller or an attack point the shot starts at the model's own position.
        const auto* muzzle = controller ? controller->A().AttackSpawnPoint.Get() : nullptr;
        origin = muzzle ? muzzle->transform.Position() : Owner().transform.Position();
        const Vec3 toward = aim - origin;
        if (Length(toward) > kShortest) direction = Normalized(toward);
    }
    if (ParticleSystem* tracer = m_TracerParticleSystem.Get(); tracer && direction != Vec3{0}) {
        Transform& turn = tracer->GetTransform();
        // The limit of 1 radian is about 57 degrees: a tracer facing further away than that turns
        // only part of the way in this shot.
        turn.SetRotation(LookRotation(RotateTowards(turn.Forward(), direction, kTracerTurn, 0)));
    }
    if (m_gunParticleSystem) m_gunParticleSystem->Emit(1);
    if (m_TracerParticleSystem) m_TracerParticleSystem->Emit(1);
    if (soundManager) soundManager->PlayShootSound();
    // Triggers (loot, the hero's noise sphere) never stop a bullet.
    RaycastHit hit;
    // Damage goes to whatever the ray strikes first, not to `target` as such, so a wall in between
    // takes the bullet.
    if (Physics::Raycast(origin, direction, hit, Physics::kNoLimit, kShotMask, QueryTriggers::Ignore))
        if (Object* struck = hit.GetObject())
            if (auto* damagable = struck->Get<IDamagable>()) damagable->GetDamage(damage);
    if (!infinityAmmo) {
        --currentAmmo;
        UpdateBulletsUI();
    }
    StartFireInterval();
    // The last round starts the refill at once, without waiting for another attack call.
    if (currentAmmo <= 0 && Reserve() >= 1) Reload();
}

void Weapon::StartFireInterval() {
    canFire = false;
    Invoke("ResetFire", fireRate, [this] { ResetFire(); });
}

// Returns 0 without a holder or for a type outside the table, so a positive result also proves
// that `player` is set.
int Weapon::Reserve() const {
    const auto index = static_cast<size_t>(type);
    return player && index < kWeaponTypeCount ? player->ammo[index] : 0;
}

void Weapon::Reload() {
    // The reserve test doubles as the null check for `player`, which is dereferenced below.
    if (currentAmmo >= magazineSize || isReloading || Reserve() <= 0) return;
    isReloading = true;
    int& reserve = player->Ammo(type);
    // With 5 of 30 rounds loaded, 25 are needed. A reserve of 40 drops to 15 and the target is 30;
    // a reserve of 10 drops to 0 and the target is 15.
    const int needed = magazineSize - currentAmmo;
    int targetCount = magazineSize;
    if (reserve < needed) {
        targetCount = reserve + currentAmmo;
        reserve = 0;
    } else {
        reserve -= needed;
    }
    if (soundManager) soundManager->PlayReloadSound(reloadTime);
    player->PlayReloadAnimation();
    if (controller) controller->Reload(reloadTime);
    // The rounds have already left the reserve here, but the magazine gets them only when the
    // routine ends. `Shoot` fires nothing while `isReloading` is set, so the target count stays
    // right during the wait.
    StartRoutine(ReloadProcess(targetCount), "ReloadProcess");
}

Routine Weapon::ReloadProcess(int targetCount) {
    co_await WaitForSeconds{reloadTime};
    // The hero may have let go of the weapon during the wait, so the holder is checked again.
    if (player && player->Controller && player->Controller->anim)
        player->Controller->anim->SetLayerWeight(kHandLayer, 0);
    currentAmmo = targetCount;
    UpdateBulletsUI();
    isReloading = false;
}

// Fills the magazine to capacity with no wait and takes nothing from the reserve.
void Weapon::FinishReload() {
    currentAmmo = magazineSize;
    UpdateBulletsUI();
    isReloading = false;
}

void Weapon::UpdateBulletsUI() {
    if (player) player->UpdateWeaponBulletsUi(currentAmmo, type);
}

}  // namespace Wavebreak
