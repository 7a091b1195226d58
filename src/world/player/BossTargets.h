#pragma once

#include "engine/scene/Object.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// A boss that may be shot only while its shield is down; the shield's boss implements it beside its own base.
class ShieldedBoss {
public:
    virtual ~ShieldedBoss() = default;
    /// The shield holds: shots and aim pass it by.
    virtual bool Shielded() const = 0;
};

namespace BossTargets {

/// Bosses lie on this layer.
inline constexpr int kBossLayer = 7;

/// Whether an object tagged as an enemy may be aimed at: anything off the boss layer; a shielded boss while its
/// shield is down; any other boss only once the boss fight is on.
inline bool CanTarget(const Object& enemy, bool bossFight) {
    if (enemy.layer != kBossLayer) return true;
    for (Component* component : enemy.GetAll<Component>())
        if (const auto* shielded = dynamic_cast<const ShieldedBoss*>(component)) return !shielded->Shielded();
    return bossFight;
}

}  // namespace BossTargets
}  // namespace Wavebreak
