#pragma once

#include <string_view>

#include "kit/Namespace.h"

namespace Engine {
class Animator;
}

/// The animator's bool parameters as the kit's input code sets and reads them; an absent animator is left alone
/// and reads as false. Kept apart from the animator's header, whose key-frame type shares its name with the input
/// layer's key enumeration.
namespace Halvorn::Brask::Scripts::AnimatorFlags {

void Set(Engine::Animator* animator, std::string_view name, bool value);
bool Get(const Engine::Animator* animator, std::string_view name);

}  // namespace Halvorn::Brask::Scripts::AnimatorFlags
