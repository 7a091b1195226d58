#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Keeps its forward axis pointed at the main camera, the object tagged "MainCamera" when it was created.
class Billboard : public Copyable<Billboard> {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Object> cameraTransform;
};

}  // namespace Wavebreak
