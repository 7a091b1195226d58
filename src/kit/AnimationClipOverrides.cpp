/*
 * Edits an animator's clip overrides as a local list: GetOverrides fills it, Set changes entries
 * in place, and ApplyTo hands the whole list back.
 */
#include "kit/AnimationClipOverrides.h"

#include "engine/animation/Animator.h"

namespace Halvorn::Brask::Scripts::Helper {

const std::pair<ClipPtr, ClipPtr>* AnimationClipOverrides::Find(std::string_view name) const {
    for (const auto& pair : *this)
        if (pair.first && pair.first->name == name) return &pair;
    return nullptr;
}

ClipPtr AnimationClipOverrides::operator[](std::string_view name) const {
    const auto* pair = Find(name);
    // A null result can mean either an unknown name or a base clip whose override is empty.
    return pair ? pair->second : nullptr;
}

void AnimationClipOverrides::Set(std::string_view name, ClipPtr value) {
    for (auto& pair : *this) {
        if (!pair.first || pair.first->name != name) continue;
        pair.second = std::move(value);
        return;
    }
}

void AnimationClipOverrides::GetOverrides(const Animator& animator) {
    // Clearing first makes a refill replace the list instead of appending duplicates; changes not
    // yet applied are lost.
    clear();
    for (auto& pair : animator.GetOverrides().pairs) push_back(std::move(pair));
}

void AnimationClipOverrides::ApplyTo(Animator& animator) const {
    ClipOverrides list;
    list.pairs.assign(begin(), end());
    animator.ApplyOverrides(list);
}

}  // namespace Halvorn::Brask::Scripts::Helper
