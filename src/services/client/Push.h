#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Logs the arrival of push tokens and messages.
class Push : public Component {
    void OnStart() override;
};

}  // namespace Wavebreak
