#pragma once

#include "engine/scene/Component.h"
#include "kit/weapons/WeaponPeers.h"
#include "services/profile/WeaponType.h"
#include "world/guns/WeaponStats.h"

namespace Engine {
class ParticleSystem;
}

namespace Halvorn::Brask::Scripts {
class WeaponController;
}

namespace Wavebreak {

class Player;
class WeaponSoundManager;

/// The game's own firearm, on the model below a kit weapon object. On its first frame it draws random figures for
/// its type, scores their quality and colours its ground glow and info panel by it. In the hero's hands the kit's
/// attack calls `Shoot`, one ray from the muzzle to the enemy under the crosshair, and its magazine refills from the
/// hero's reserve of its type. A perk mode halves the shot interval and spends no rounds. Times are game seconds.
///
/// Layout: the kit weapon object carries the `WeaponController`; below it lie this model (with its sounds, a rigid
/// body, a box collider and the pick-up trigger) and the info-panel trigger "InfoPanelCol" with the labels
/// "IP_Name", "IP_Firerate", "IP_Reload", "IP_Damage", "IP_Magazine" and the image "IP_Color". The effects
/// "Bullet Tracer Particle", "GunParticles" and "BasicZoneBlue" lie below the model. A missing part is skipped.
class Weapon : public Copyable<Weapon>, public Halvorn::Brask::Scripts::GameWeapon {
public:
    using WeaponType = Wavebreak::WeaponType;
    enum class State { OnGround = 0, InHands = 1 };

    WeaponType type = WeaponType::Pistol;
    Ref<ParticleSystem> m_TracerParticleSystem;
    Ref<ParticleSystem> m_gunParticleSystem;
    Ref<Object> m_glowParticle;
    float fireRate = 0;
    float reloadTime = 0;
    int damage = 0;
    int magazineSize = 0;
    int currentAmmo = 0;
    bool canFire = true;
    bool infinityAmmo = false;
    Ref<Player> player;
    State state = State::OnGround;

    bool IsReloading() const { return isReloading; }
    int MoveAnimIndex() const { return WeaponStats::MoveAnimIndex(type); }
    /// The hero has not yet touched this weapon.
    bool FirstPick() const { return firstPick; }
    Halvorn::Brask::Scripts::WeaponController* Controller() const;
    WeaponSoundManager* SoundManager() const;
    /// The quality score of the figures drawn at start, 0 to 100.
    float Quality() const { return quality; }
    /// The perk mode on or off: half the shot interval and endless rounds, shown as the endless marker.
    void CamerawomanPerk(bool value);

    /// One shot; false only when there is no target under the crosshair, in which case nothing happens at all.
    /// A cool-down, a reload or an empty magazine count as an attempt made.
    bool Shoot() override;
    /// Refills the magazine from the holder's reserve over `reloadTime`; nothing when full, reloading or the
    /// reserve is empty.
    void Reload() override;
    void ResetFire() { canFire = true; }
    /// Into the hero's hands, and back onto the ground at `newWeaponPos`.
    void Take(Player& holder);
    void Drop(Vec3 newWeaponPos);
    void UpdateBulletsUI();
    float GetReloadTime() const { return reloadTime; }
    bool GetReloadingFlag() const { return isReloading; }
    void TurnOffReload() { isReloading = false; }
    void ChangeState(State value) { state = value; }
    void FinishReload();
    WeaponType Type() const { return type; }

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // Start-up.
    void DrawFigures();
    void FindEffects();
    void FillInfoPanel();
    void Colour(Color color);
    Object& KitWeaponObject() const;
    Object* Part(std::string_view name) const;
    // Shots and reloads.
    void MakeShot(Object& target);
    void StartFireInterval();
    int Reserve() const;
    Routine ReloadProcess(int targetCount);

    /// The kit weapon object the model came under; the model leaves it while held.
    Ref<Object> kitWeapon;
    Ref<Halvorn::Brask::Scripts::WeaponController> controller;
    Ref<WeaponSoundManager> soundManager;
    bool isReloading = false;
    bool firstPick = true;
    float quality = 0;
};

}  // namespace Wavebreak
