/*
 * Forwards bool parameter access to the animator behind a null check, so callers can pass a
 * pointer that isn't set.
 */
#include "kit/AnimatorFlags.h"

#include "engine/animation/Animator.h"

namespace Halvorn::Brask::Scripts::AnimatorFlags {

void Set(Engine::Animator* animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

bool Get(const Engine::Animator* animator, std::string_view name) {
    return animator && animator->GetBool(name);
}

}  // namespace Halvorn::Brask::Scripts::AnimatorFlags
