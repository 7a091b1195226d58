/*
 * Builds an animator whose controller holds three bool parameters and whose single bone has a
 * scene object of the same name, created before the animator is added.
 */
#include "FlagAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace Halvorn::Brask::Scripts::Testing {

Engine::Animator& AddFlagAnimator(Engine::Object& hero) {
    using namespace Engine;
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {
        {"Move", ParameterType::Bool}, {"MoveButtonHasPressed", ParameterType::Bool}, {"Sprint", ParameterType::Bool}};
    auto skeleton = std::make_shared<Skeleton>();
    // Parent index -1 makes this bone the root.
    skeleton->Add("Hips", -1, BoneLocal{});
    hero.OwnerScene().CreateObject("Hips", &hero);
    return hero.Add<Animator>(graph, skeleton);
}

}  // namespace Halvorn::Brask::Scripts::Testing
