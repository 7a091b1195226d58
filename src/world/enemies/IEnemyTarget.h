#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Halvorn::Brask::Scripts {
class Controller;
}

namespace Wavebreak {

/// What enemies and bosses need of the hero they chase: whether to chase at all, a way to hurt it, and the kit
/// character whose facing some hits consult. The hero's own component implements it; enemies hold it by `Ref`.
class IEnemyTarget {
public:
    virtual ~IEnemyTarget() = default;
    /// Down or dead: enemies walk to the jail meanwhile.
    virtual bool IsDead() const = 0;
    /// Invisible to enemies.
    virtual bool IsInInvis() const = 0;
    /// A hit of `damage` from `enemy`'s object.
    virtual void GetDamage(int damage, Object& enemy) = 0;
    /// The kit character on the hero, or null.
    virtual Halvorn::Brask::Scripts::Controller* KitCharacter() const = 0;
};

/// The hero's object behind a target; every implementer is a component.
inline Object* TargetObject(const IEnemyTarget* target) {
    const auto* component = dynamic_cast<const Component*>(target);
    return component ? &component->Owner() : nullptr;
}

}  // namespace Wavebreak
