/*
 * Both lookups scan the pairs in order and skip those with a null base clip, so cost grows with
 * the number of pairs.
 */
#include "engine/animation/ClipOverrides.h"

namespace Engine {

ClipPtr ClipOverrides::Get(std::string_view baseName) const {
    for (const auto& [base, clip] : pairs)
        if (base && base->name == baseName) return clip;
    return nullptr;
}

void ClipOverrides::Set(std::string_view baseName, ClipPtr clip) {
    for (auto& [base, current] : pairs)
        if (base && base->name == baseName) {
            current = std::move(clip);
            return;
        }
}

}  // namespace Engine
