#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Scrolls the texture of the renderer on the same object.
class UvScrollingAnimation : public Component {
public:
    Vec2 UvSpeed{0};  ///< Per frame, not per second.

private:
    void OnUpdate() override;
};

}  // namespace Wavebreak
