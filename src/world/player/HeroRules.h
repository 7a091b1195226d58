#pragma once

#include <string_view>

/// The hero's plain rules of health, apart from any scene.
namespace Wavebreak::HeroRules {

/// Health at full: the skin's multiplier times 100, then times the upgrade factor, in single precision, rounded
/// half to even.
int MaxHealth(float skinMultiplier, float upgradeFactor);

/// A heal adds half of the missing health, truncated toward zero; from below zero it adds half the larger gap.
int Healed(int health, int maxHealth);

/// The Delete key's cut: half, truncated toward zero.
int Halved(int health);

/// The follow camera's far clip plane in the two desert scenes, metres; 0 where the scene keeps its own.
float SceneFarClip(std::string_view sceneName);

}  // namespace Wavebreak::HeroRules
