#pragma once

namespace Engine {
class Animator;
class Object;
}  // namespace Engine

namespace Halvorn::Brask::Scripts::Testing {

/// An animator with the bools the input code drives ("Move", "MoveButtonHasPressed", "Sprint"), on a one-bone
/// character built below `hero`.
Engine::Animator& AddFlagAnimator(Engine::Object& hero);

}  // namespace Halvorn::Brask::Scripts::Testing
