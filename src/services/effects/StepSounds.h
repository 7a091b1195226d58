#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Plays the source on the same object while movement input is held.
class StepSounds : public Component {
    void OnUpdate() override;
};

}  // namespace Wavebreak
