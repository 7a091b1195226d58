#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "kit/Namespace.h"

namespace Engine {
class Animator;
}

namespace Halvorn::Brask::Scripts::Helper {

/// Pairs of (base clip, override clip) in the order the animator lists its base clips. The owner fills the list
/// from its animator, changes entries by the base clip's exact name (the first match winning; a name no base clip
/// has reads as no clip and writes nothing) and writes the list back. Order and length never change once filled.
class AnimationClipOverrides : public std::vector<std::pair<ClipPtr, ClipPtr>> {
public:
    AnimationClipOverrides() = default;
    explicit AnimationClipOverrides(size_t capacity) { reserve(capacity); }

    using std::vector<std::pair<ClipPtr, ClipPtr>>::operator[];
    ClipPtr operator[](std::string_view name) const;
    void Set(std::string_view name, ClipPtr value);

    /// Takes every base clip of the animator with its current override.
    void GetOverrides(const Animator& animator);
    /// Hands the list to the animator, which plays the new clips at once without restarting.
    void ApplyTo(Animator& animator) const;

private:
    const std::pair<ClipPtr, ClipPtr>* Find(std::string_view name) const;
};

}  // namespace Halvorn::Brask::Scripts::Helper
