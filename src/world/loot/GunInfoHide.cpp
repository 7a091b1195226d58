/*
 * Shows a weapon's info panel and spins the weapon while the hero stands in the trigger. OnCreate
 * finds the panel once, entering and leaving switch panel and spin, and HidePanel ends the
 * closing. Colliders without a Player on their own object are ignored.
 */
#include "world/loot/GunInfoHide.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "kit/items/PickupItem.h"
#include "world/player/Player.h"

namespace Wavebreak {

void GunInfoHide::OnCreate() {
    if (Owner().ChildCount() > 0) obj = &Owner().Child(0);
}

Halvorn::Brask::Scripts::PickupItem* GunInfoHide::Item() const {
    Object* weapon = Owner().Parent();
    return weapon ? weapon->Get<Halvorn::Brask::Scripts::PickupItem>() : nullptr;
}

void GunInfoHide::OnTriggerEnter(Collider& other) {
    if (!other.Owner().Get<Player>()) return;
    if (Object* panel = obj.Get()) panel->SetActive(true);
    if (auto* item = Item()) item->rotationSpeed = kSpinSpeed;
}

void GunInfoHide::OnTriggerExit(Collider& other) {
    if (!other.Owner().Get<Player>()) return;
    if (auto* item = Item()) item->rotationSpeed = 0;
    if (Object* panel = obj.Get())
        if (auto* animator = panel->Get<Animator>()) animator->SetTrigger("Close");
    StartRoutine(HidePanel());
}

Routine GunInfoHide::HidePanel() {
    co_await WaitForSeconds{kCloseSeconds};
    // The reference is read again after the wait, as the panel may be gone by then.
    if (Object* panel = obj.Get()) panel->SetActive(false);
}

}  // namespace Wavebreak
