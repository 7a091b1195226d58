#pragma once

#include <cstdint>

#include "engine/audio/Synth.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

class UiSoundManager;
class WeaponSoundManager;

/// The game's sounds, made with the synthesiser once per process and shared.
namespace Sounds {

/// The looping songs of the menu and of the levels.
SoundClip MenuSong();
SoundClip GameSong();

/// Gives the interface's sound manager its taps, fanfares and pop-ups.
void FillUiSounds(UiSoundManager& manager);

/// Gives a gun's sound manager its shots, reload, empty click and pick-up, by gun kind (the weapon type's number);
/// false, leaving it silent, for a number that is no gun.
bool FillWeaponSounds(WeaponSoundManager& manager, int gun);

/// The first report of a gun kind (the weapon type's number), or none for a number that is no gun.
SoundClip GunShot(int gun);

/// A small metal click at `hz`, as a catch, a slide or a lever; the same `seed` gives the same click.
Engine::Synth::Buffer MetalClick(float hz, uint32_t seed);

}  // namespace Sounds
}  // namespace Wavebreak
