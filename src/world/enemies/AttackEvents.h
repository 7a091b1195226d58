#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// The two events of the melee attack clips, which wave enemies and melee bosses answer alike: "Damage" at the moment
/// of impact and "NewAttack" near the clip's end. Calls the matching handler; true when the message was one of them.
template <class OnDamage, class OnNewAttack>
bool AnswerAttackEvent(const Message& message, OnDamage&& damage, OnNewAttack&& newAttack) {
    constexpr std::string_view kDamage = "Damage", kNewAttack = "NewAttack";
    if (message.name == kDamage)
        damage();
    else if (message.name == kNewAttack)
        newAttack();
    else
        return false;
    return true;
}

}  // namespace Wavebreak
