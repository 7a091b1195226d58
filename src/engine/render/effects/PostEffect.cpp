/*
 * Gathers a camera object's live post effects that want to render and sorts them into running
 * order.
 */
#include "engine/render/effects/PostEffect.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace Engine {

std::vector<PostEffect*> PostEffect::On(const Object& camera) {
    std::vector<PostEffect*> effects;
    for (const auto& component : camera.Components()) {
        auto* effect = dynamic_cast<PostEffect*>(component.get());
        if (effect && component->IsLive() && effect->WantsRender()) effects.push_back(effect);
    }
    // The sort must be stable: orders 1, 0, 0 in component order run as second, third, first.
    std::stable_sort(effects.begin(), effects.end(),
                     [](const PostEffect* a, const PostEffect* b) { return a->Order() < b->Order(); });
    return effects;
}

}  // namespace Engine
