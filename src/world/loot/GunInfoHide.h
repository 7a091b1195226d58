#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Halvorn::Brask::Scripts {
class PickupItem;
}

namespace Wavebreak {

/// The trigger around a weapon on the ground that shows the weapon's info panel (its first child) while the hero is
/// near and spins the weapon. Leaving plays the panel's "Close" and hides it half a second of game time later.
class GunInfoHide : public Copyable<GunInfoHide> {
public:
    static constexpr float kSpinSpeed = 50;
    static constexpr float kCloseSeconds = 0.5f;

    Ref<Object> obj;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The kit pick-up item on the trigger's parent, the kit weapon object.
    Halvorn::Brask::Scripts::PickupItem* Item() const;
    Routine HidePanel();
};

}  // namespace Wavebreak
