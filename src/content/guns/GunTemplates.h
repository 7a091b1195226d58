#pragma once

#include <string>

#include "content/guns/GunModels.h"
#include "engine/scene/Scene.h"

namespace Engine {
class Object;
}

namespace Wavebreak {

/// The name of a gun's weapon template: "Weapon " and the gun's name.
std::string GunTemplateName(GunKind kind);

/// Fills a kit weapon template's root for one gun: the weapon controller (off until a hero takes the gun) with its
/// bullet attack, handling, muzzle and shell points, flash and shell templates, one pose slot per hero skin and an
/// IK slot entry per skin tag; the audio source for the gun's sounds; and the gun model below it. The model object,
/// named after the gun, is where the game's own gun behaviour goes, as it expects the kit weapon object's first
/// child to be the model that shoots. Returns the model.
Engine::Object& BuildGunWeapon(Engine::Object& root, GunKind kind);

/// The template that builds `BuildGunWeapon` under a root named by `GunTemplateName`.
Engine::Template GunTemplate(GunKind kind);

}  // namespace Wavebreak
