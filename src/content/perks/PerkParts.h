#pragma once

#include "content/perks/SkinPerks.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "services/sound/Effects.h"

namespace Wavebreak {
struct ScreenMaterial;
}

// The pieces of the perks' objects: icons, sounds and effects, and the perk objects put together from them.
namespace Wavebreak::PerkParts {

/// Adds a child carrying that perk, with its data and children, to a hero template's root.
void AddPerk(Engine::Object& hero, PerkKind kind, int skin);

/// The perk's button picture: a coloured disc with a white figure.
Engine::Sprite Icon(PerkKind kind);

/// The one-shot sound a perk plays when it fires; null for the perks that play none or the power-up sound.
SoundClip Sound(PerkKind kind);
/// The loop of the flight.
SoundClip FlightLoop();

/// Child 0 of a screen perk: an unlit holder with a point light of `light` (its intensity starts at 0), and
/// beside it a screen glow in `glow` whose alpha the fade writes.
void AddLightAndGlow(Engine::Object& perk, Engine::Color light, Engine::Color glow);
/// A screen on the hero's head with its own shared material and picture, which the screen perks light.
ScreenMaterial AddScreen(Engine::Object& hero, int skin);
/// A hidden full-screen vignette in `tint`.
Engine::Object& AddVignette(Engine::Object& perk, Engine::Color tint);
/// The sound wave: a flat ring that widens from the hero, one a particle; `pulsing` sends them by itself.
Engine::Template SoundWave(Engine::Color color, bool pulsing);
/// A hidden effect object below `perk`: a looping swirl of sparks round the hero.
Engine::Object& AddAura(Engine::Object& perk, const char* name, Engine::Color a, Engine::Color b, float radius);
/// The plunger's zone: a see-through dome with sparks, hidden.
Engine::Object& AddPlungerZone(Engine::Object& perk, float radius);
/// Dust kicked up by the hero's run, always on.
Engine::Object& AddDust(Engine::Object& perk, const char* name);
/// A burst of light where the hero arrives, not playing.
Engine::Object& AddArrivalBurst(Engine::Object& perk);

}  // namespace Wavebreak::PerkParts
