#pragma once

#include "platform/Namespace.h"

namespace Wavebreak {

/// Anything the hero's shots and perks can hurt: wave enemies and bosses. The component sits on the object whose
/// collider a shot meets.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    /// Takes `damage` off the receiver's health; what a hit does beyond that is the receiver's own.
    virtual void GetDamage(int damage) = 0;
};

}  // namespace Wavebreak
