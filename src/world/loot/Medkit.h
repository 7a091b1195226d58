#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

class Player;

/// A medkit lying in the level. A wounded hero walking into its trigger is healed by half the missing health and
/// the medkit is gone; at full health it stays and can be walked over any number of times. Leaving it clears the
/// gun button's offer, as leaving a weapon does. One heal, however many of the hero's colliders enter in one step.
class Medkit : public Copyable<Medkit> {
public:
    /// Seconds the heal effect lives.
    static constexpr float kEffectLife = 1;

    Template healthEffect;

    void SetHealthEffect(Template effect) { healthEffect = std::move(effect); }
    /// Heals the hero with this medkit and removes it; nothing once it has been used.
    void Use(Player& hero);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool used = false;
};

}  // namespace Wavebreak
