#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// A trigger at the edge of a level's playable space. A wave enemy that reaches it dies without reward or sound,
/// and everything that reaches it (the hero and loot too) is set back at a height of 5 m, keeping its x and z. The
/// rule runs on entering and at every physics step inside; the object "Jail" is left alone.
class ReturnZone : public Copyable<ReturnZone> {
public:
    static constexpr float kReturnHeight = 5;

    /// The object tagged "LootPoint" nearest to `from`, the first of equals; null when there is none.
    static Object* FindNearestPoint(const Object& from);

protected:
    void OnTriggerEnter(Collider& other) override { Return(other); }
    void OnTriggerStay(Collider& other) override { Return(other); }

private:
    static void Return(Collider& other);
};

}  // namespace Wavebreak
