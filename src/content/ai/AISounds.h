#pragma once

#include "kit/ai/AIHelper.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The sound of one attack of a kit AI enemy: the report of its gun for bullets and rockets, the rush of air of a
/// swing for melee, and none for the flame, whose hiss is its fire. Made once per process and shared.
SoundClip AIAttackSound(Halvorn::Brask::Scripts::AIHelper::AttackTypes attack);

}  // namespace Wavebreak
