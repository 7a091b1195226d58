#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Keeps its forward axis pointed at the main camera.
class Billboard : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Object> cameraTransform;
};

}  // namespace Wavebreak
