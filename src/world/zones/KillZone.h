#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// A trigger under or around a level that nothing survives: a wave enemy in it dies without reward or sound, and a
/// hero on the "Character" layer dies for good, with no revive offer. The rule runs on entering and at every physics
/// step inside; the object "Jail" is left alone.
class KillZone : public Copyable<KillZone> {
protected:
    void OnTriggerEnter(Collider& other) override { Kill(other); }
    void OnTriggerStay(Collider& other) override { Kill(other); }

private:
    static void Kill(Collider& other);
};

}  // namespace Wavebreak
