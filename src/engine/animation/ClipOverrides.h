#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Pairs of (base clip, override clip) in a graph's slot order, read from an animator, changed by name and written
/// back. Names compare exactly; the first pair with a name wins; a name no base clip has is ignored.
class ClipOverrides {
public:
    std::vector<std::pair<ClipPtr, ClipPtr>> pairs;

    /// The override for a base clip's name, or null.
    ClipPtr Get(std::string_view baseName) const;
    void Set(std::string_view baseName, ClipPtr clip);
};

}  // namespace Engine
