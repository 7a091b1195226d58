// Aim assist and auto-fire: while the hero aims, the muzzle ray along the camera's centre finds the enemy under the
// crosshair and the held weapon fires at it. A titan aims over its shoulder with its body and gun hidden.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/weapons/WeaponController.h"
#include "world/Finish.h"
#include "world/guns/Weapon.h"
#include "world/player/BossTargets.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

constexpr uint32_t kTargetMask = ~(Layers::Bit(Layers::kIgnoreRaycast) | Layers::Bit(12));
constexpr float kShortest = 0.00001f;
/// A hit on anything but an enemy moves the crosshair only when it is nearer than this.
constexpr float kCrosshairReach = 75;
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kCharacterLayer = "Character";

/// The centre pixel: whole halves of the screen's size.
Vec2 ScreenCentre() {
    // NOLINTNEXTLINE(bugprone-integer-division): the centre is a whole pixel
    return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)};
}

Vec2 Flat(Vec3 screen) {
    return {screen.x, screen.y};
}

}  // namespace

void Player::HandleAim() {
    Weapon* weapon = WeaponInHands.Get();
    if (!weapon || isDead) {
        enemyObjInCrosshair = nullptr;
        RestoreTitanView();
        return;
    }
    const auto* kit = weapon->Controller();
    if (kit && kit->isAimEnabled) {
        AimAssist();
        if (isTitan) TitanAimEnable();
        return;
    }
    if (enemyObjInCrosshair) {
        enemyObjInCrosshair = nullptr;
        HideVirtualCamera();
    }
    RestoreTitanView();
}

void Player::RestoreTitanView() {
    // A boss intro takes the controls away and shows the boss past a titan's hidden body; the intro gives the view
    // back itself when it returns the controls, so the frame must not undo it meanwhile.
    const bool controlsTaken = Controller && !Controller->Enabled();
    if (isTitan && !controlsTaken) TitanAimDisable();
}

void Player::Fire() {
    if (Weapon* weapon = WeaponInHands.Get()) weapon->Shoot();
}

void Player::AimAssist() {
    enemyObjInCrosshair = EnemyInCrosshair();
    if (enemyObjInCrosshair && WeaponInHands) WeaponInHands->Shoot();
}

Object* Player::EnemyInCrosshair() {
    Weapon* weapon = WeaponInHands.Get();
    const auto* kit = weapon ? weapon->Controller() : nullptr;
    const Object* muzzle = kit ? kit->A().AttackSpawnPoint.Get() : nullptr;
    Camera* camera = Camera::Main();
    if (!muzzle || !camera) return nullptr;
    const Vec3 origin = muzzle->transform.Position();
    Vec3 direction = camera->ScreenPointToRay(ScreenCentre()).direction;
    direction = Length(direction) > kShortest ? Normalized(direction) : Vec3{0};
    RaycastHit hit;
    // Triggers (loot, the hero's noise sphere) neither take nor block the aim.
    const bool met = Physics::Raycast(origin, direction, hit, Physics::kNoLimit, kTargetMask, QueryTriggers::Ignore);
    Object* struck = met ? hit.GetObject() : nullptr;
    if (struck && struck->CompareTag(kEnemyTag)) {
        if (!BossTargets::CanTarget(*struck, Finish::IsBossActived())) return nullptr;
        MoveCrosshair(Flat(camera->WorldToScreenPoint(hit.collider->Bounds().center)));
        return struck;
    }
    const bool near = met && hit.distance < kCrosshairReach && hit.point != Vec3{0};
    MoveCrosshair(near ? Flat(camera->WorldToScreenPoint(hit.point)) : ScreenCentre());
    return nullptr;
}

void Player::MoveCrosshair(Vec2 screenPoint) {
    auto* hud = Controller ? dynamic_cast<Halvorn::Brask::Scripts::UIManager*>(Controller->UIManager.Get()) : nullptr;
    if (UiRect* crosshair = hud ? hud->CharacterUI.crosshairMainObject.Get() : nullptr)
        crosshair->SetScreenPosition(screenPoint);
}

void Player::FollowWithVirtualCamera(Transform& target) {
    if (!VirtualCamera) return;
    VirtualCamera->lookAt = &target.Owner();
    VirtualCamera->Owner().SetActive(true);
}

void Player::HideVirtualCamera() {
    if (VirtualCamera) VirtualCamera->Owner().SetActive(false);
}

void Player::TitanAimEnable() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->cullingMask &= ~Layers::Mask({kCharacterLayer});
    Weapon* weapon = WeaponInHands.Get();
    if (!weapon) return;
    ShowWeaponModel(false);
    if (auto* kit = weapon->Controller()) {
        Transform& turn = kit->GetTransform();
        if (!titanAimTurned) heldLocalRotation = turn.LocalRotation();
        titanAimTurned = true;
        const Vec3 own = turn.EulerAngles();
        turn.SetEulerAngles({own.x, camera->GetTransform().EulerAngles().y, own.z});
    }
}

void Player::TitanAimDisable() {
    if (isInInvis) return;
    if (Camera* camera = Camera::Main()) camera->cullingMask |= Layers::Mask({kCharacterLayer});
    Weapon* weapon = WeaponInHands.Get();
    if (!weapon) return;
    ShowWeaponModel(true);
    if (auto* kit = weapon->Controller(); kit && titanAimTurned)
        kit->GetTransform().SetLocalRotation(heldLocalRotation);
    titanAimTurned = false;
}

void Player::ShowWeaponModel(bool show) {
    Object& model = WeaponInHands->Owner();
    if (model.ChildCount() == 0) return;
    Object& first = model.Child(0);
    for (MeshRenderer* renderer : first.GetAllInChildren<MeshRenderer>(true)) renderer->SetEnabled(show);
}

}  // namespace Wavebreak
