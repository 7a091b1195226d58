#pragma once

#include <vector>

#include "content/guns/GunModels.h"
#include "engine/scene/Scene.h"
#include "world/loot/CasePickup.h"

namespace Wavebreak {

/// The level loot as templates: a medkit and the three cases, each with its trigger on the layer that shots and
/// sight lines pass through; their heal and pick-up bursts; and a gun as it lies on the ground, with its glow and
/// its info-panel trigger.
namespace LootTemplates {

Engine::Template MedkitTemplate();
Engine::Template CaseTemplate(CasePickup::eCaseType type);
Engine::Template HealEffect();
Engine::Template CaseEffect();
/// A gun lying in the level: the kit weapon with the game's weapon on its model, a solid box that taking it
/// switches off, a pick-up trigger apart from it, the ground glow, and the info-panel trigger.
Engine::Template LootGunTemplate(GunKind kind);
/// The seven guns in weapon-type order, the medkit, then the three cases: the loot spawner's list.
std::vector<Engine::Template> LootList();

}  // namespace LootTemplates
}  // namespace Wavebreak
