#pragma once

#include <string>

#include "content/guns/GunModels.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Scene.h"
#include "kit/weapons/Attack.h"

namespace Engine {
class Object;
}
namespace Halvorn::Brask::Scripts {
class WeaponController;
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

/// An inactive object below `parent` that shots copy, such as a flash or a spent case: `mesh` in `color`,
/// glowing `glow`, casting no shadow.
Engine::Object& EffectTemplate(Engine::Object& parent, std::string name, Engine::MeshData mesh, Engine::Color color,
                               Engine::Color glow);

/// Gives a bullet attack its flash (a bright star at the muzzle) and its spent case, both templates below `root`.
void AddShotEffects(Halvorn::Brask::Scripts::WeaponsHelper::Attack& attack, Engine::Object& root);

/// One pose slot per hero skin and an IK slot entry per skin tag, found from each hero's measures as for gun
/// `hold`: a weapon whose grip and fore-end sit where that gun's do is held as that gun is.
void FillHandSlots(Halvorn::Brask::Scripts::WeaponController& weapon, GunKind hold);

/// The template that builds `BuildGunWeapon` under a root named by `GunTemplateName`.
Engine::Template GunTemplate(GunKind kind);

}  // namespace Wavebreak
