#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "kit/camera/CameraPlayerHook.h"
#include "services/profile/Skin.h"
#include "services/profile/WeaponType.h"
#include "world/enemies/IEnemyTarget.h"
#include "world/player/WeaponUiData.h"

namespace Engine {
class Animator;
class AudioSource;
class Button;
class Slider;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class Controller;
}

namespace Wavebreak {

class LosePageManager;
class Medkit;
class PlayerSoundManager;
class RebornPageManager;
class VirtualCamera;
class Weapon;

/// The game's hero, beside the kit character on every hero template. It adds what the kit lacks: health with its
/// HUD bar, one revive offer a run, the final death that sends the run's money and opens the lose page, the reserve
/// ammunition per weapon type, the weapon in hands, aim assist that fires at the enemy under the crosshair, and the
/// titan's over-the-shoulder aim view. Enemies, bosses and kill zones reach it through `GetDamage` and `Death`.
///
/// The work lies in topic files: start-up, health and death, targeting, the weapon panel and hand layer.
class Player : public Copyable<Player, Halvorn::Brask::Scripts::CameraPlayerHook>, public IEnemyTarget {
public:
    using Skin = Wavebreak::Skin;
    using Controller_t = Halvorn::Brask::Scripts::Controller;

    /// The weapon panel's marker of endless ammunition, given as both magazine count and size.
    static constexpr int kEndlessMarker = 999999;

    // Properties over a private store.
    bool IsDead() const override { return isDead; }
    void SetIsDead(bool value) { isDead = value; }
    bool IsInInvis() const override { return isInInvis; }
    void SetIsInInvis(bool value) { isInInvis = value; }
    Object* EnemyObjInCrosshair() const override { return enemyObjInCrosshair.Get(); }
    void SetEnemyObjInCrosshair(Object* target) { enemyObjInCrosshair = target; }

    int MaxHealth = 0;
    Ref<Weapon> WeaponInHands;
    Ref<Controller_t> Controller;
    Ref<AudioSource> audioSource;
    Ref<PlayerSoundManager> soundManager;
    Ref<Wavebreak::VirtualCamera> VirtualCamera;
    Ref<Slider> healthSlider;
    int selectedSkinId = 0;
    bool isTitan = false;
    Ref<Button> gunButton;
    Ref<Weapon> weaponOnGround;
    /// A medkit the gun button uses before any swap; nothing in the game sets it, so the button only ever swaps.
    Ref<Medkit> medkit;
    WeaponUiData weaponUiData;
    Ref<LosePageManager> losePageManager;
    Ref<RebornPageManager> rebornPageManager;
    Ref<Animator> animator;
    /// Invulnerable, and no weapon swap: the weapon panel's endless marker sets it.
    bool godMod = false;
    /// The revive page has been opened in this run.
    bool isReborned = false;
    /// Rounds per weapon type outside the magazine, indexed by `WeaponType`.
    std::array<int, kWeaponTypeCount> ammo{};

    int& Ammo(WeaponType type) { return ammo.at(static_cast<size_t>(type)); }

    // Health, revive and death.
    int Health() const { return currentHealth; }
    /// Stores the value unclamped and shows it on the bar; at 0 or below the death rule runs.
    void SetHealth(int value);
    /// Hands over the HUD's health bar, gun button and weapon panel; the spawner calls it before the first frame.
    void SetData(Slider* slider, Button* button, const WeaponUiData& weaponUi);
    void GetDamage(int damage, Object& enemy) override;
    Controller_t* KitCharacter() const override;
    /// Adds half of the missing health, in whole points.
    void Heal();
    /// The first death of a run: the kit character falls and the revive page follows.
    void Reborn();
    /// The final death: the run's money is sent and the lose page follows. Does nothing to a hero already down.
    void Death();

    // Targeting and auto-fire.
    void Fire();
    void AimAssist();
    /// The enemy under the crosshair, or null; moves the HUD crosshair onto what the muzzle ray meets.
    Object* EnemyInCrosshair();
    void TitanAimEnable();
    void TitanAimDisable();
    void ClearEnemyInCrosshair() override { enemyObjInCrosshair = nullptr; }
    void FollowWithVirtualCamera(Transform& target) override;
    void HideVirtualCamera() override;

    // Weapon pick-up, the weapon panel and the hand layer.
    /// The hero stands in a weapon's pick-up trigger; the first touch of each weapon adds two magazines.
    void ShowWeaponPick(Weapon& weapon, WeaponType weaponType, int magazineSize);
    void HideWeaponPick();
    /// The gun button: swaps the held weapon for the one in reach, or takes it into empty hands.
    void TakeGun();
    /// Lays the held weapon down where the one in reach lies, else at the hero's feet.
    void DropWeaponFromHands();
    void UpdateWeaponInfo(WeaponType weaponType, float fireRate, float reloadTime, float damage, int currentAmmo,
                          int magazineSize);
    void UpdateWeaponBulletsUi(int currentAmmo, WeaponType weaponType);
    void PlayReloadAnimation();
    void DisableHandLayer();
    void PlayFootstepSound();
    bool OnMessage(const Message& message) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    // Start-up.
    void TakeParts();
    void ApplySceneLens();
    // Health and death.
    /// The bar's fill in the game's colours: red, green while a perk makes the ammunition endless.
    void PaintHealthFill(bool endless);
    void DeathRule();
    void FallAsKitCharacter();
    void KeepRagdollOffOwnLayer();
    Routine OpenRebornPage();
    Routine OpenLosePage();
    /// The Delete key halves health; kept apart from the animator's headers, whose key type shares its name.
    bool DeletePressed() const;
    // Targeting.
    void HandleAim();
    /// A titan out of its aim leaves the titan view, unless its controls are taken away (a boss intro).
    void RestoreTitanView();
    void MoveCrosshair(Vec2 screenPoint);
    void ShowWeaponModel(bool show);
    // Weapons.
    /// The kit would let the held gun go now (or there is no kit inventory to ask).
    bool KitWouldDrop() const;

    int currentHealth = 0;
    bool isDead = false;
    bool isInInvis = false;
    Ref<Object> enemyObjInCrosshair;
    /// The held weapon's own turn while the titan view holds it to the camera's heading.
    Quat heldLocalRotation{1, 0, 0, 0};
    bool titanAimTurned = false;
};

}  // namespace Wavebreak
