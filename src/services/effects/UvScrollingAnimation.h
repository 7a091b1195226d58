#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
struct Material;
}

namespace Wavebreak {

/// Scrolls the texture of a material that its object's renderer draws with, by `UvSpeed` every frame.
class UvScrollingAnimation : public Copyable<UvScrollingAnimation> {
public:
    Vec2 UvSpeed{0};  ///< Texture fractions per frame, not per second.
    std::shared_ptr<Material> material;

private:
    void OnUpdate() override;
};

}  // namespace Wavebreak
