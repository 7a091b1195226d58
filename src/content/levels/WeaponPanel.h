#pragma once

#include "world/player/WeaponUiData.h"

namespace Engine {
class Object;
}

namespace Wavebreak::LevelBuild {

/// Adds the weapon panel below the HUD's health bar, hidden until the hero takes a gun: the gun's name and
/// picture, its bullets and its fire rate, reload time and damage. Returns the references the hero fills it by.
WeaponUiData AddWeaponPanel(Engine::Object& hud);

}  // namespace Wavebreak::LevelBuild
