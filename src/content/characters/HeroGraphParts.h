#pragma once

#include <string>
#include <vector>

#include "content/characters/HeroClips.h"
#include "engine/animation/AnimatorController.h"

namespace Wavebreak::HeroGraphParts {

// Conditions by parameter.
Engine::Condition If(std::string parameter);
Engine::Condition Not(std::string parameter);
Engine::Condition Is(std::string parameter, float value);
Engine::Condition IsNot(std::string parameter, float value);

/// A move on conditions, cross-faded over `duration` seconds.
Engine::Transition To(std::string state, std::vector<Engine::Condition> conditions, float duration = 0.2f);
/// A move once the state has played to `exitTime`, on conditions.
Engine::Transition AtExit(std::string state, float exitTime, std::vector<Engine::Condition> conditions = {},
                          float duration = 0.2f);
Engine::StateDef Play(std::string name, Engine::ClipPtr clip, std::vector<Engine::Transition> transitions);

Engine::LayerDef BaseLayer(const HeroClips& clips);
Engine::LayerDef UpperBodyLayer(const HeroClips& clips);
/// The arm layers that carry a weapon: the IK hand layer with its take, or its complement without.
Engine::LayerDef HandsLayer(const HeroClips& clips, std::string name, bool withTake);

}  // namespace Wavebreak::HeroGraphParts
