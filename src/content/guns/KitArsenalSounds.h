#pragma once

#include <memory>

#include "content/guns/KitArsenal.h"

namespace Engine {
class AudioClip;
}

namespace Wavebreak {

/// An arsenal weapon's own sounds, synthesised once: the attack (a report, a launch, the flame's loop, a swing or
/// a throw), the reload, the dry click, and the take and drop.
struct ArsenalSounds {
    using Clip = std::shared_ptr<const Engine::AudioClip>;
    Clip attack, reload, empty, take, drop;
};
const ArsenalSounds& ArsenalSoundsOf(ArsenalKind kind);

}  // namespace Wavebreak
