// The attack gate, the dispatch to the attack kinds, and the attack-mode change.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

// Spin gained or lost per second. From rest a minigun reaches the firing spin of 20 after 2
// seconds and the limit of 30 after 3.
constexpr float kSpinUpRate = 10;
constexpr float kMostSpin = 30;
/// A minigun fires from this spin on.
constexpr float kFiringSpin = 20;
constexpr float kAimedScatterDivisor = 3;
/// The upper-body layer counts as in use from this weight.
constexpr float kUpperBodyWeight = 0.1f;
constexpr int kHandsLayer = 1;
constexpr int kUpperBodyLayer = 2;

// The size is tested first, since both entries are read by index.
bool BothModesActive(const WeaponsHelper::Attack& attack) {
    return attack.AttackType == WeaponsHelper::TypeOfAttack::Bullets && attack.BulletsSettings.size() > 1 &&
           attack.BulletsSettings[0].Active && attack.BulletsSettings[1].Active;
}

}  // namespace

// Sends an attack through PassGate or, when anything stands against it, through BlockedGate.
// Callers should also report that no attack is wanted, because BlockedGate is what ends flames and
// slows the barrel.
void WeaponController::Attack(bool isAttack, std::string_view type) {
    if (isAttack && !isReloadEnabled && !Paused() && canAttack) {
        // The flag limits the empty click to one until it is cleared elsewhere.
        if (!wasEmptyMagSoundPlayed && A().curAmmo <= 0) {
            PlayNoAmmoSound();
            wasEmptyMagSoundPlayed = true;
        }
        const WeaponInventory* inventory = InventoryPeer();
        if (!(inventory && inventory->PickUpTooltipEnabled()) && A().curAmmo > 0) {
            PassGate(type);
            BarrelRotationSpeed = std::max(BarrelRotationSpeed, 0.0f);
            return;
        }
    }
    BlockedGate(type);
    // Slowing down can overshoot: a spin of 0.1 less 0.16 gives -0.06, which would turn the barrel
    // backwards without this limit.
    BarrelRotationSpeed = std::max(BarrelRotationSpeed, 0.0f);
}

void WeaponController::PassGate(std::string_view type) {
    // Reset before the gun is asked, so an attempt without a target also keeps a raised aim up.
    disableAimAfterAttackTimer = 0;
    // The game's gun decides first; with no target neither it nor the kit fires.
    if (GameWeapon* gameGun = GameGun(); gameGun && !gameGun->Shoot()) return;
    const bool thirdPerson = Controller && Controller->TypeOfCamera == CameraType::ThirdPerson;
    // In third person the first attack raises the aim and runs at the end of the frame. Later
    // attacks find the aim up and go straight on.
    if (thirdPerson && !isAimEnabled && activeAimMode && !DetectObject && aimForAttack) {
        Aim(false, false, false);
        aimWasSetBeforeAttack = true;
        StartRoutine(SetAimBeforeAttackTimeout(std::string(type)), "SetAimBeforeAttackTimeout");
        return;
    }
    // Only frames that pass the gate add spin, and this comes before the dispatch so that the new
    // value decides whether the gun fires.
    if (A().AttackType == TypeOfAttack::Minigun)
        BarrelRotationSpeed = std::min(BarrelRotationSpeed + Time::DeltaTime() * kSpinUpRate, kMostSpin);
    SwitchAttack(type);
}

// A blocked "Single" call ends a melee swing whose time is over, or clears the attack animation
// during a reload. Any other type stops the flames, clears the animation and slows the barrel.
void WeaponController::BlockedGate(std::string_view type) {
    if (type == "Single") {
        if (A().AttackType == TypeOfAttack::Melee) {
            if (activateMeleeTimer && rateOfAttackTimer > rateOfAttackLimit) MeleeAttackOff();
        } else if (isReloadEnabled) {
            SetAnimBool("Attack", false);
        }
        return;
    }
    if (A().AttackType == TypeOfAttack::Flame) FireAttackOff();
    SetAnimBool("Attack", false);
    BarrelRotationSpeed -= Time::DeltaTime() * kSpinUpRate;
}

// The type is taken as a string by value: the routine outlives the call, and a view could point to
// text that is gone by then.
Routine WeaponController::SetAimBeforeAttackTimeout(std::string type) {
    co_await WaitForEndOfFrame{};
    SwitchAttack(type);
}

// Any type other than "Single" counts as automatic fire. A call that doesn't suit the current
// attack does nothing.
void WeaponController::SwitchAttack(std::string_view type) {
    const auto& attack = A();
    const bool single = type == "Single";
    switch (attack.AttackType) {
        case TypeOfAttack::Bullets:
            // The two types select different modes, so a bullet weapon answers only the call that
            // matches its current one.
            if (attack.currentBulletType == (single ? WeaponsHelper::kSingleMode : WeaponsHelper::kAutoMode))
                BulletAttack();
            break;
        case TypeOfAttack::Rockets:
        case TypeOfAttack::GrenadeLauncher:
            if (single) RocketAttack();
            break;
        case TypeOfAttack::Melee:
            if (single) MeleeAttack();
            break;
        case TypeOfAttack::Grenade:
            if (!single) break;
            // The full-body throw is left to an unaimed third-person character whose upper-body
            // layer is nearly unused.
            if (!Controller || Controller->TypeOfCamera != CameraType::ThirdPerson || isAimEnabled)
                ThrowGrenade(false);
            else
                ThrowGrenade(LayerWeight(kUpperBodyLayer) < kUpperBodyWeight);
            break;
        case TypeOfAttack::Minigun:
            // The spin only opens the way; BulletAttack still applies the fire rate.
            if (!single && BarrelRotationSpeed >= kFiringSpin) BulletAttack();
            break;
        case TypeOfAttack::Flame:
            if (!single) FireAttack();
            break;
    }
}

// Steps through fire modes before attacks. With two attacks, the first having both modes, the
// order is first single, first automatic, second, then first single again.
void WeaponController::ChangeAttack() {
    if (!isMultiplayerWeapon) {
        const WeaponInventory* inventory = InventoryPeer();
        if (isReloadEnabled || (inventory && inventory->PickUpTooltipEnabled()) || Paused()) return;
    }
    WeaponInventory* inventory = InventoryPeer();
    if (BothModesActive(A()) && A().currentBulletType == WeaponsHelper::kSingleMode) {
        A().currentBulletType = WeaponsHelper::kAutoMode;
        ChangeBulletType();
    } else {
        // The remainder wraps the last attack to the first; with one attack the index stays 0.
        currentAttack = (currentAttack + 1) % static_cast<int>(Attacks.size());
        // An attack left in automatic mode is entered in single mode again, so that both of its
        // modes come round.
        if (BothModesActive(A()) && A().currentBulletType == WeaponsHelper::kAutoMode) {
            A().currentBulletType = WeaponsHelper::kSingleMode;
            ChangeBulletType();
        }
        ChangeBulletType();
        if (inventory) inventory->SetCrosshair();
    }
    if (inventory && Controller) inventory->SetWeaponAnimations(true, Controller->TypeOfCamera);
}

// Copies the values of the chosen mode onto the attack, where the shot code reads them. An attack
// without settings for that mode keeps what it has.
void WeaponController::ChangeBulletType() {
    auto& attack = A();
    // A negative mode turns into a huge index here and fails the range check as well.
    const size_t mode = static_cast<size_t>(attack.currentBulletType);
    if (mode >= attack.BulletsSettings.size()) return;
    const auto& settings = attack.BulletsSettings[mode];
    attack.weapon_damage = settings.weapon_damage;
    attack.RateOfAttack = settings.RateOfShoot;
    attack.bulletsScatterX = settings.bulletsScatterX;
    attack.bulletsScatterY = settings.bulletsScatterY;
    attack.attackImage = settings.attackImage;
    currentBulletsScatter = {settings.bulletsScatterX, settings.bulletsScatterY};
    // The scatter was just set to the full value, so a change during aim must narrow it again:
    // 0.06 becomes 0.02, which Aim later multiplies back.
    if (isAimEnabled) currentBulletsScatter /= kAimedScatterDivisor;
}

void WeaponController::PlayNoAmmoSound() {
    const WeaponCamera* camera = CameraPeer();
    if (A().AttackType == TypeOfAttack::Melee || (camera && camera->CameraPaused()) || isReloadEnabled) return;
    PlayOnce(A().NoAmmoShotAudio);
}

// Hides the original magazine and puts a visible copy in its place. The original stays as the
// pattern for later copies.
void WeaponController::HideAndCreateNewMagazine() {
    auto& attack = A();
    if (!attack.magazine) return;
    Object& magazine = *attack.magazine;
    magazine.SetActive(false);
    // Rocket effects stop emitting with the old magazine; the other attack types keep theirs.
    if (attack.AttackType == TypeOfAttack::Rockets)
        for (auto& effect : attack.attackEffects)
            if (effect && effect->emission.enabled) effect->emission.enabled = false;
    Object& copy = magazine.OwnerScene().Instantiate(magazine, magazine.Parent());
    copy.transform.SetLocalPosition(magazine.transform.LocalPosition());
    copy.transform.SetLocalEulerAngles(magazine.transform.LocalEulerAngles());
    copy.transform.SetLocalScale(magazine.transform.LocalScale());
    // The pattern was hidden above, so the copy is switched on explicitly.
    copy.SetActive(true);
    attack.TempMagazine.emplace_back(&copy);
}

}  // namespace Halvorn::Brask::Scripts
