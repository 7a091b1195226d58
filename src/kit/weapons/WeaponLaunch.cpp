// Rockets, launched grenades and hand grenades: what flies, its start velocity and the throw.
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/ProjectileHelper.h"
#include "kit/weapons/Spawn.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

/// A grenade aims to land after this many seconds at a flight speed of 1.
constexpr float kFlightTimeScale = 10;
/// A rocket heads for a point this many times its distance beyond the aim point.
constexpr float kRocketOvershoot = 10;
constexpr int kBaseLayer = 0, kHandsLayer = 1, kUpperBodyLayer = 2;

// Without a character the projectile's owner keeps its default value.
void SetOwner(FlyingProjectile& projectile, Controller* character) {
    if (character) projectile.characterOwner = character;
}

}  // namespace

// Shared by rocket and grenade launchers. Animation and sound come first, then the projectile, and
// last the ammo and the timer, which change only if something was launched.
void WeaponController::RocketAttack() {
    // The timer must be strictly past the limit: at RateOfAttack 2, a timer of 2 refuses and 2.1
    // fires. A multiplayer weapon skips the test and follows the calls it gets.
    if (!isMultiplayerWeapon && rateOfAttackTimer <= A().RateOfAttack) return;
    if (isReloadEnabled) return;
    // Consumes the on-screen button's press, so one tap is one shot.
    uiButtonAttack = false;
    SetAnimBool("Attack", true);
    CrossFade("Attack", 0, kHandsLayer);
    if (A().AttackAudio)
        PlayOnce(A().AttackAudio);
    else
        Log::Warning(
            "(Weapon) <color=yellow>Missing component</color> [AttackAudio]. Add it, otherwise the sound of shooting "
            "won't be played.");
    Object* spawnPoint = A().AttackSpawnPoint.Get();
    // Without a spawn point or a magazine template nothing flies, and ammo and timer stay as they
    // were.
    if (!spawnPoint || !A().magazine) return;
    if (A().AttackType == TypeOfAttack::Rockets)
        FireRocket(*spawnPoint);
    else
        FireLauncherGrenade(*spawnPoint);
    A().curAmmo -= 1;
    rateOfAttackTimer = 0;
}

void WeaponController::FireRocket(Object& spawnPoint) {
    auto& attack = A();
    // The rocket seen in the launcher is itself the one that flies, if there is one; otherwise a
    // fresh copy of the magazine template is placed at the spawn point.
    Object* rocket = attack.TempMagazine.empty() ? nullptr : attack.TempMagazine.front().Get();
    if (rocket) {
        // Detached from the weapon, so the rocket no longer follows the hand's movement.
        rocket->SetParent(nullptr, true);
    } else {
        rocket = &Spawn::Copy(*attack.magazine, spawnPoint.transform.Position(), spawnPoint.transform.Rotation());
    }
    auto& projectile = rocket->Add<FlyingProjectile>();
    projectile.startPosition = Controller ? Controller->GetTransform().Position() : Vec3{0, 0, 0};
    projectile.isRocket = true;
    projectile.ApplyForce = true;
    projectile.isMultiplayerWeapon = isMultiplayerWeapon;
    if (weaponImage) projectile.WeaponImage = weaponImage;
    bool isHit = true;
    // The target lies on the line from the spawn point through the aim point but far behind it.
    // With the spawn at z 0 and the hit at z 20 it becomes 20 + 20 * 10 = 220, so the rocket does
    // not run out of path at the aim point. If no direction is found, TargetPoint keeps its
    // default.
    if (WeaponsHelper::UpdateAttackDirection(*this, hit, isHit))
        projectile.TargetPoint = hit.point + (hit.point - spawnPoint.transform.Position()) * kRocketOvershoot;
    projectile.directionObject = CameraObject();
    projectile.Speed = attack.flightSpeed;
    projectile.explosion = attack.Explosion;
    projectile.damage = static_cast<float>(attack.weapon_damage);
    // The loaded rocket has left, so the list is emptied; otherwise the next shot would pick up
    // the one already in flight.
    attack.TempMagazine.clear();
    for (auto& effect : attack.attackEffects)
        if (effect && !effect->emission.enabled) effect->emission.enabled = true;
    SetOwner(projectile, Controller.Get());
}

void WeaponController::FireLauncherGrenade(Object& spawnPoint) {
    auto& attack = A();
    Object& shell = Spawn::Copy(*attack.magazine, spawnPoint.transform.Position(), spawnPoint.transform.Rotation());
    // The shell needs a volume to meet the world with; a sphere is added only when the template
    // brings none of the three kinds.
    if (!shell.Get<BoxCollider>() && !shell.Get<SphereCollider>() && !shell.Get<MeshCollider>())
        shell.Add<SphereCollider>();
    auto& body = shell.Require<Rigidbody>();
    // A kinematic body is not moved by forces or gravity, so the flight depends on the velocity
    // and the applyGravity flag given to the projectile below.
    body.useGravity = false;
    body.isKinematic = true;
    auto& projectile = shell.Add<FlyingProjectile>();
    projectile.startPosition = Controller ? Controller->GetTransform().Position() : Vec3{0, 0, 0};
    projectile.isMultiplayerWeapon = isMultiplayerWeapon;
    projectile.ApplyForce = true;
    projectile.applyGravity = attack.applyGravity;
    if (weaponImage) projectile.WeaponImage = weaponImage;
    projectile.ExplodeWhenTouchGround = attack.ExplodeWhenTouchGround;
    projectile.Speed = attack.flightSpeed;
    projectile.GrenadeExplosionTime = attack.GrenadeExplosionTime;
    projectile.damage = static_cast<float>(attack.weapon_damage);
    SetOwner(projectile, Controller.Get());
    if (attack.Explosion) projectile.explosion = attack.Explosion;
    projectile.isGrenade = true;
    projectile.m_CurrentVelocity = LaunchVelocity(spawnPoint.transform.Position(), false);
    // A fuse runs only for shells that do not explode on touch. It starts last, after
    // GrenadeExplosionTime and the velocity are set.
    if (!attack.ExplodeWhenTouchGround) projectile.StartFuse();
}

// Yields the world-space start velocity for both launchers and hand grenades. Top-down aiming with
// a locked camera solves for an arc onto a target point; the other cases send the grenade along an
// axis at flightSpeed. Without a Controller the result is zero.
Vec3 WeaponController::LaunchVelocity(Vec3 start, bool handGrenade) const {
    const auto& attack = A();
    const Object* camera = CameraObject();
    if (!Controller) return Vec3{0, 0, 0};
    const float g = FlyingProjectile::FlightGravity(attack.applyGravity);
    if (TopDownAim()) {
        const Transform* lookAt =
            Controller->CameraController ? Controller->CameraController->BodyLookAtPoint() : nullptr;
        // With an unlocked camera, or no look-at point, the camera's own up axis gives the
        // direction: for a camera looking straight down, that is the way toward the top of the
        // screen.
        if (!Controller->CameraParameters.lockCamera || !lookAt)
            return camera ? camera->transform.TransformDirection(kUp * attack.flightSpeed) : Vec3{0, 0, 0};
        Vec3 target = lookAt->Position();
        // The look-at point may hang in the air, so it is dropped onto whatever lies below. If
        // nothing does, only its height changes: (3, 5, 8) with the character at height 0 becomes
        // (3, 0, 8).
        if (!Controller->CameraParameters.lookAtCursor) {
            RaycastHit ground;
            target = Physics::Raycast(target, -kUp, ground)
                         ? ground.point
                         : Vec3{target.x, Controller->GetTransform().Position().y, target.z};
        }
        // Here flightSpeed sets the duration and not the speed directly: 20 gives 10 / 20 = 0.5 s
        // and 5 gives 2 s, so a higher value means a flatter, quicker arc.
        return ProjectileHelper::ComputeVelocityToHitTargetAtTime(start, target, g,
                                                                  kFlightTimeScale / attack.flightSpeed);
    }
    // A launcher follows the camera. A hand grenade does so in first person, with all-direction
    // movement or while aiming; otherwise it goes where the character faces. The character's
    // transform also stands in when there is no camera.
    const bool fromCamera = !handGrenade || Controller->TypeOfCamera == CameraType::FirstPerson ||
                            Controller->movementType == CharacterHelper::MovementType::AllDirections || isAimEnabled;
    const Transform& source = fromCamera && camera ? camera->transform : Controller->GetTransform();
    return source.TransformDirection(kForward * attack.flightSpeed);
}

void WeaponController::ThrowGrenade(bool fullBody) {
    if (!isMultiplayerWeapon && rateOfAttackTimer <= A().RateOfAttack) return;
    // Reset when the throw begins, not when the grenade leaves the hand, so the swing counts
    // toward the next interval.
    rateOfAttackTimer = 0;
    SetAnimBool("Attack", true);
    if (fullBody) {
        CrossFade("Grenade_Throw", 0, kBaseLayer);
    } else {
        uiButtonAttack = false;
        CrossFade("Attack", 0, kHandsLayer);
        CrossFade("Attack", 0, kUpperBodyLayer);
    }
    // The grenade itself leaves later, once FlyGrenade has waited out the clip. The inventory is
    // told now, at the start of the throw.
    StartRoutine(FlyGrenade(fullBody), "FlyGrenade");
    if (WeaponInventory* inventory = InventoryPeer()) inventory->TakeGrenade(fullBody);
}

Routine WeaponController::FlyGrenade(bool fullBody) {
    const auto& clips = fullBody ? A().tpAttacks : A().fpAttacks;
    // The wait is the length of the first clip in the list, so release matches the end of that
    // swing. With no clips the wait is 0.
    co_await WaitForSeconds{clips.empty() ? 0 : WeaponsHelper::ClipLength(clips.front())};
    LaunchGrenade();
}

void WeaponController::LaunchGrenade() {
    auto& attack = A();
    const Vec3 releasePoint = GetTransform().Position();
    // Hidden first, so that the copy starts inactive and its weapon controller never runs: the thrown grenade is
    // a projectile only, and nothing counts it as a carried weapon.
    Owner().SetActive(false);
    canDrawGrenadesPath = false;
    Object& copy = Owner().OwnerScene().Instantiate(Owner(), Owner().Parent());
    // The copy shares the original's parent, so equal local position and rotation put it exactly
    // where the grenade was held.
    copy.transform.SetLocalPosition(GetTransform().LocalPosition());
    copy.transform.SetLocalRotation(GetTransform().LocalRotation());
    if (auto* controller = copy.Get<WeaponController>()) {
        controller->SetEnabled(false);
        Destroy(*controller);
    }
    // Removes the line that would otherwise travel along with the thrown copy.
    if (auto* line = copy.Get<LineRenderer>()) Destroy(*line);
    // In the hand its volume only sensed; in flight it must land and bounce on what it meets.
    if (auto* box = copy.Get<BoxCollider>())
        box->SetTrigger(false);
    else if (auto* sphere = copy.Get<SphereCollider>())
        sphere->SetTrigger(false);
    auto& projectile = copy.Add<FlyingProjectile>();
    projectile.startPosition = Controller ? Controller->GetTransform().Position() : Vec3{0, 0, 0};
    projectile.isGrenade = true;
    projectile.isMultiplayerWeapon = isMultiplayerWeapon;
    if (weaponImage) projectile.WeaponImage = weaponImage;
    projectile.FlashExplosion = attack.flashExplosion;
    projectile.ApplyForce = attack.applyForce;
    projectile.stickOnObject = attack.StickToObject;
    projectile.applyGravity = attack.applyGravity;
    // Uses the point saved at the top of the method; true selects the hand-grenade rules for the
    // direction.
    projectile.m_CurrentVelocity = LaunchVelocity(releasePoint, true);
    projectile.ExplodeWhenTouchGround = attack.ExplodeWhenTouchGround;
    projectile.Speed = attack.flightSpeed;
    projectile.GrenadeExplosionTime = attack.GrenadeExplosionTime;
    projectile.damage = static_cast<float>(attack.weapon_damage);
    SetOwner(projectile, Controller.Get());
    projectile.explosion = attack.Explosion;
    // The copy becomes active only after every projectile field above is filled in, so it does not
    // start with half its settings. It then leaves the hand's parent.
    copy.SetActive(true);
    copy.SetParent(nullptr, true);
    // Played on the copy, because the original was deactivated above and its source would go
    // silent with it.
    if (auto* audio = copy.Get<AudioSource>(); audio && attack.AttackAudio) audio->PlayOneShot(attack.AttackAudio);
    if (!attack.ExplodeWhenTouchGround) projectile.StartFuse();
    // Taken from this weapon's attack, not from the copy's, which has lost its weapon controller.
    attack.curAmmo -= 1;
}

}  // namespace Halvorn::Brask::Scripts
