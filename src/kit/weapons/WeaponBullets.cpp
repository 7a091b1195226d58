// The bullet shot: sound, animation, muzzle flash, shell, the main ray and shotgun pellets.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "kit/Helper.h"
#include "kit/items/ShellControll.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/DestroyObject.h"
#include "kit/weapons/Spawn.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kMuzzleFlashLife = 1;
/// Pellets per shotgun shot: 4, 5 or 6, the upper bound excluded from the draw.
constexpr int kFewestPellets = 4, kPelletBound = 7;
// Turns the scatter into an offset of the target point: a scatter of 0.02 moves a pellet by up to
// 2 units each way.
constexpr float kPelletSpread = 100;
constexpr int kHandsLayer = 1;
constexpr const char* kCharacterLayer = "Character";

}  // namespace

void WeaponController::PlayOnce(const WeaponsHelper::SoundPtr& clip) {
    AudioSource* audio = Audio();
    if (clip && audio) audio->PlayOneShot(clip);
}

// Uses no ammunition itself. The interval, sound and animation come first, then the effects and
// rays that need the spawn point.
void WeaponController::BulletAttack() {
    // OnUpdate advances the timer, and the comparison is strict: a timer exactly equal to the rate
    // still waits. Remote weapons are not held to the rate.
    if (!isMultiplayerWeapon && rateOfAttackTimer <= A().RateOfAttack) return;
    // In single mode the on-screen button is released by the shot, so holding it down does not
    // fire again.
    if (A().AttackType == TypeOfAttack::Bullets && A().currentBulletType == WeaponsHelper::kSingleMode)
        uiButtonAttack = false;
    rateOfAttackTimer = 0;
    if (A().AttackAudio)
        PlayOnce(A().AttackAudio);
    else
        Log::Warning("(Weapon) <color=yellow>Missing component</color> [Attack Audio].");
    SetAnimBool("Attack", true);
    CrossFade("Attack", 0, kHandsLayer);
    Object* spawnPoint = A().AttackSpawnPoint.Get();
    // The timer is already back at 0 here, so an attempt without a spawn point also waits out the
    // full interval before the next.
    if (!spawnPoint) {
        Log::Error("(Weapon) <color=red>Missing component</color> [AttackSpawnPoint]");
        return;
    }
    SpawnMuzzleFlash(*spawnPoint);
    SpawnShell();
    ShootRay();
    if (!isShotgun) return;
    for (int pellet = 0; pellet < Random::Range(kFewestPellets, kPelletBound); ++pellet) {
        RaycastHit pelletHit;
        bool isHit = true;
        // Each pellet gets a direction and a hit of its own. When no direction can be found, that
        // pellet alone is dropped.
        if (!WeaponsHelper::UpdateAttackDirection(*this, pelletHit, isHit)) continue;
        // A pellet that hit nothing has its end point shifted in x and y, so that the misses
        // spread too.
        if (!isHit) {
            const Vec2 s = currentBulletsScatter;
            pelletHit.point +=
                Vec3{Random::Range(-s.x, s.x) * kPelletSpread, Random::Range(-s.y, s.y) * kPelletSpread, 0};
        }
        ResolveShot(pelletHit);
    }
}

void WeaponController::SpawnMuzzleFlash(Object& spawnPoint) {
    if (!A().MuzzleFlash) return;
    Object& flash =
        Spawn::Copy(*A().MuzzleFlash, spawnPoint.transform.Position(), spawnPoint.transform.Rotation(), &Owner());
    flash.Add<DestroyObject>().destroyTime = kMuzzleFlashLife;
    // The whole hierarchy of the copy changes layer, children included.
    Helper::ChangeLayersRecursively(flash.transform, kCharacterLayer);
}

void WeaponController::SpawnShell() {
    // Without this flag the shot itself ejects nothing, and a shell comes only from a separate
    // call of EjectShell.
    if (A().spawnShellsImmediately) EjectShell();
}

void WeaponController::EjectShell() {
    const auto& attack = A();
    if (!attack.Shell || !attack.ShellPoint) return;
    const Transform& point = attack.ShellPoint->transform;
    Object& shell = Spawn::Copy(*attack.Shell, point.Position(), point.LocalRotation());
    Helper::ChangeLayersRecursively(shell.transform, kCharacterLayer);
    shell.Add<ShellControll>().ShellPoint = attack.ShellPoint;
}

// The main ray writes its result to the member `hit`, where it stays after the shot, while the
// pellets use a local one. `isHit` is not read: a miss is resolved as well.
void WeaponController::ShootRay() {
    bool isHit = true;
    if (WeaponsHelper::UpdateAttackDirection(*this, hit, isHit)) ResolveShot(hit);
}

// Needs a spawn point, which BulletAttack has checked before any shot gets here.
void WeaponController::ResolveShot(const RaycastHit& shot) {
    const Vec3 muzzle = A().AttackSpawnPoint->transform.Position();
    // A bullet object takes the place of both the trail and the immediate hit check.
    if (A().shootingMethod == WeaponsHelper::ShootingMethod::InstantiateBullet) {
        WeaponsHelper::InstantiateBullet(*this, muzzle, shot.point);
        return;
    }
    if (A().bulletTrail) WeaponsHelper::CreateTrail(muzzle, shot.point, A().bulletTrail.Get());
    WeaponsHelper::CheckBulletRaycast(shot, *this);
}

}  // namespace Halvorn::Brask::Scripts
