// Reloading: started by the reload key, by the game's gun or by itself; refilled 0.3 s before its end; cancelled
// by a second press or by putting the weapon away.
#include "engine/audio/AudioSource.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The magazine is full this long before the reload animation ends.
constexpr float kRefillLead = 0.3f;
// Seconds between the end of a reload, or its cancelling, and walking with the weapon being
// allowed again.
constexpr float kWalkAgainDelay = 0.5f;
constexpr int kHandsLayer = 1;
// Routines are started and stopped by these names, so both sides must use the same constant.
constexpr const char* kReloadProcess = "ReloadProcess";
constexpr const char* kReloadTimeout = "ReloadTimeout";
constexpr const char* kDisableAnimation = "DisableAnimation";

}  // namespace

void WeaponController::Reload(float time) {
    // A second request while a reload is under way cancels it, except during an automatic reload,
    // where it falls through to the checks below.
    if (reloadProcessHasBeenStarted && !startAutoReloadProcess) {
        CancelReload(time);
        return;
    }
    if (!isMultiplayerWeapon) {
        // Pause blocks reloading only if character and camera are both paused.
        const bool bothPaused = Controller && Controller->isPause && CameraPeer() && CameraPeer()->CameraPaused();
        if (A().inventoryAmmo <= 0 || bothPaused || DetectObject) return;
    }
    // Set before the aim is lowered, so a press during that wait already counts as the second one
    // and cancels.
    reloadProcessHasBeenStarted = true;
    // In first person the aim must come down first; ReloadTimeout then starts the reload once the
    // hands are back.
    if (Controller && Controller->TypeOfCamera == CharacterHelper::CameraType::FirstPerson && isAimEnabled) {
        Aim(false, false, false);
        StopRoutine(kReloadTimeout);
        StartRoutine(ReloadTimeout(time), kReloadTimeout);
        return;
    }
    StartReloadNow(time, true);
}

void WeaponController::StartReloadNow(float time, bool setSpeed) {
    isReloadEnabled = true;
    SetAnimBool("Reload", true);
    // Stretches the clip to fit the requested time: a 3 s clip with time 1.5 plays at speed 2. The
    // time test avoids a division by zero.
    if (setSpeed && time > 0) SetAnimFloat("ReloadSpeed", WeaponsHelper::ClipLength(A().reloadAnimation) / time);
    PlayReloadAudio();
    // A leftover routine is stopped first, so a single reload cannot refill twice.
    StopRoutine(reloadRoutine);
    StopRoutine(kReloadProcess);
    reloadRoutine = StartRoutine(ReloadProcess(time), kReloadProcess);
    StopRoutine(kDisableAnimation);
    StartRoutine(DisableAnimation(time), kDisableAnimation);
}

Routine WeaponController::ReloadTimeout(float time) {
    while (!(setHandsPositionsAim && LayerInState(kHandsLayer, "Idle"))) co_await NextFrame{};
    StartReloadNow(time, false);
}

Routine WeaponController::ReloadProcess(float time) {
    // With time 1 the refill comes after 0.7 s. The reload flags drop at that moment too, while
    // DisableAnimation waits the full second.
    co_await WaitForSeconds{time - kRefillLead};
    isReloadEnabled = false;
    reloadProcessHasBeenStarted = false;
    auto& attack = A();
    // With 10 of 30 loaded, 20 are missing: 15 spare rounds give 25 and leave none, while 50 spare
    // fill up to 30 and leave 30.
    const float missing = attack.maxAmmo - attack.curAmmo;
    if (attack.inventoryAmmo < missing) {
        attack.curAmmo += attack.inventoryAmmo;
        attack.inventoryAmmo = 0;
    } else {
        attack.inventoryAmmo -= missing;
        attack.curAmmo = attack.maxAmmo;
    }
    attackAudioPlay = false;
    startAutoReloadProcess = false;
}

Routine WeaponController::DisableAnimation(float time) {
    co_await WaitForSeconds{time};
    SetAnimBool("CanWalkWithWeapon", false);
    SetAnimBool("Reload", false);
    StartRoutine(WalkWithWeaponTimeout(), "WalkWithWeaponTimeout");
}

Routine WeaponController::WalkWithWeaponTimeout() {
    co_await WaitForSeconds{kWalkAgainDelay};
    SetAnimBool("CanWalkWithWeapon", true);
}

void WeaponController::CancelReload(float /*time*/) {
    // Comes first, so the pending refill is stopped before the magazine goes back; the ammo stays
    // as it was.
    ClearReloadState();
    canceledReload = true;
    if (WeaponInventory* inventory = InventoryPeer()) inventory->ChangeParent("rightAndPlace");
    if (AudioSource* audio = Audio()) audio->Stop();
    StartRoutine(WalkWithWeaponTimeout(), "WalkWithWeaponTimeout");
}

// Resets flags and animation and stops all three reload routines, including one still waiting for
// the aim to lower. Walking stays disabled until a caller starts WalkWithWeaponTimeout, as
// CancelReload does.
void WeaponController::ClearReloadState() {
    isReloadEnabled = false;
    reloadProcessHasBeenStarted = false;
    attackAudioPlay = false;
    startAutoReloadProcess = false;
    SetAnimBool("CanWalkWithWeapon", false);
    SetAnimBool("Reload", false);
    StopRoutine(kDisableAnimation);
    StopRoutine(kReloadProcess);
    StopRoutine(kReloadTimeout);
}

void WeaponController::PlayReloadAudio() {
    if (A().ReloadAudio)
        PlayOnce(A().ReloadAudio);
    else
        Log::Warning(
            "(Weapon) <color=yellow>Missing component</color> [ReloadAudio]. Add it, otherwise the sound of reloading "
            "won't be played.");
}

}  // namespace Halvorn::Brask::Scripts
