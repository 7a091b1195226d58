#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// A loot case lying in the level. The hero walking into its trigger gets one unopened case of its kind on the
/// device's case counters (opened later in the menu; nothing is sent), hears the case sound and sees the pick-up
/// effect for a second; the case is gone. Taken once, however many of the hero's colliders enter in one step.
class CasePickup : public Copyable<CasePickup> {
public:
    enum class eCaseType : int { Standart = 0, Weapon = 1, Premium = 2 };

    /// Seconds the pick-up effect lives.
    static constexpr float kEffectLife = 1;

    eCaseType _type = eCaseType::Standart;
    Template _destroyEffect;

    void SetDestroyEffect(Template effect) { _destroyEffect = std::move(effect); }
    /// Adds one to the device counter of that kind; a value outside the three kinds changes nothing.
    static void AddCase(eCaseType type);

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    bool taken = false;
};

}  // namespace Wavebreak
