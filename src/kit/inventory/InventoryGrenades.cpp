// Grenades in hand: the inventory's side of a throw and the trajectory line while aiming.
#include "engine/render/effects/LineRenderer.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/GrenadePath.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using Type = WeaponsHelper::TypeOfAttack;

// Suspends for the given seconds and then calls back into the same inventory, so the wait and the
// re-take run as one routine that can be stopped by name.
Routine WaitThenTake(InventoryManager& inventory, float seconds) {
    co_await WaitForSeconds{seconds};
    inventory.TakeNewGreande();
}

}  // namespace

// The wait lasts as long as the first clip of the list for the view, or 0 when that list is empty.
// Without a current attack no routine starts, so no re-take follows.
void InventoryManager::TakeGrenade(bool fullBody) {
    const WeaponsHelper::Attack* attack = Attack();
    if (!attack) return;
    const ClipList& clips = fullBody ? attack->tpAttacks : attack->fpAttacks;
    const float wait = clips.empty() ? 0 : WeaponsHelper::ClipLength(clips.front());
    StartRoutine(WaitThenTake(*this, wait), "TakeGrenade");
}

// Stops the weapon's timer routine before the launch, so that routine cannot go on to release the
// same grenade again. TakeNewGreande reads the running routine as the sign that the release is
// still due.
void InventoryManager::LaunchGrenade() {
    if (!WeaponController) return;
    WeaponController->StopRoutine("FlyGrenade");
    WeaponController->LaunchGrenade();
}

// The two flags are cleared for a remote character too; the launch and the choice of the next
// weapon are left to the local one.
void InventoryManager::TakeNewGreande() {
    SetAnimBool("Pause", false);
    SetAnimBool("LaunchGrenade", false);
    if (Controller->isRemoteCharacter) return;
    // Without a release event the weapon's timer ends in this same frame: release first, so the re-take counts
    // the grenade just thrown.
    if (WeaponController && WeaponController->IsRunning("FlyGrenade")) LaunchGrenade();
    // With 2 grenades left the same slot is activated again as a grenade; with 0, or without an
    // attack, the inventory moves on through WeaponUp.
    const WeaponsHelper::Attack* attack = Attack();
    if (attack && attack->curAmmo > 0)
        ActivateWeapon(currentSlot, true);
    else
        WeaponUp();
}

void InventoryManager::DrawTrajectory() {
    Scripts::WeaponController* weapon = WeaponController.Get();
    const WeaponsHelper::Attack* attack = Attack();
    if (!weapon || !attack || !weapon->Owner().ActiveInHierarchy()) return;
    const bool thrown = attack->AttackType == Type::Grenade;
    const bool launched = attack->AttackType == Type::GrenadeLauncher;
    // A hand grenade's line starts at the weapon object itself, and so does a launcher's when it
    // has no spawn point.
    const Object* start = thrown || !attack->AttackSpawnPoint ? &weapon->Owner() : attack->AttackSpawnPoint.Get();
    const bool show = hasWeaponTaken && (thrown || launched) && attack->showTrajectory &&
                      (weapon->isAimEnabled || Controller->TypeOfCamera == CharacterHelper::CameraType::TopDown) &&
                      weapon->canDrawGrenadesPath && !weapon->isReloadEnabled;
    // Called with a false `show` as well, so the helper also hears when the line is not wanted.
    // Only the early return above skips it.
    WeaponsHelper::ShowGrenadeTrajectory(show, start->transform, lineRenderer.Get(), *Controller, *weapon);
}

}  // namespace Halvorn::Brask::Scripts
