#pragma once

#include "services/sound/Effects.h"

namespace Wavebreak {

class UiSoundManager;

/// The game's sounds, made with the synthesiser once per process and shared.
namespace Sounds {

/// The looping songs of the menu and of the levels.
SoundClip MenuSong();
SoundClip GameSong();

/// Gives the interface's sound manager its taps, fanfares and pop-ups.
void FillUiSounds(UiSoundManager& manager);

}  // namespace Sounds
}  // namespace Wavebreak
