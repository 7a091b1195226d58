#pragma once

#include <string_view>

#include "kit/Namespace.h"

namespace Engine {
class AudioSource;
}

namespace Halvorn::Brask::Scripts {

class Surface;

namespace CharacterHelper {

/// Plays one clip drawn from the surface's footstep set `tagIndex` on `source`, at `volume` (at most 1): the
/// character sets when `type` is "character", else the enemy sets. Nothing plays without the surface's `Material`
/// or when the set is missing or empty.
void PlayStepSound(const Surface* surface, AudioSource& source, int tagIndex, float volume, std::string_view type);

}  // namespace CharacterHelper
}  // namespace Halvorn::Brask::Scripts
