/*
 * Picks a random footstep clip for a surface and plays it on the caller's audio source, leaving
 * silently whenever a piece of the data is missing.
 */
#include "kit/controller/StepSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {

void PlayStepSound(const Surface* surface, AudioSource& source, int tagIndex, float volume, std::string_view type) {
    if (!surface || !surface->Material) return;
    const auto& sets = type == "character" ? surface->CharacterFootstepsSounds : surface->EnemyFootstepsSounds;
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (!sets || tagIndex < 0 || size_t(tagIndex) >= sets->size()) return;
    const SurfaceParameters::Sounds& clips = (*sets)[size_t(tagIndex)].FootstepsAudios;
    if (clips.empty()) return;
    const auto& clip = clips[size_t(Random::Range(0, int(clips.size())))];
    if (!clip) return;
    // A step still sounding is cut off, so steps on one source don't overlap.
    source.Stop();
    source.clip = clip;
    source.volume = std::min(volume, 1.0f);
    source.Play();
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
