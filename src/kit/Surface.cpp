/*
 * Copies a shared surface kind into each surface and plays footsteps from the copied sets.
 */
#include "kit/Surface.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace Halvorn::Brask::Scripts {

void Surface::OnCreate() {
    // The copy overwrites values set on the component and happens only at creation, so replacing
    // Material later doesn't refresh the fields.
    if (!Material) return;
    Sparks = Material->Sparks;
    Hit = Material->Hit;
    HitAudio = Material->HitAudio;
    ShellDropSounds = Material->ShellDropSounds;
    CharacterFootstepsSounds = Material->CharacterFootstepsSounds;
    EnemyFootstepsSounds = Material->EnemyFootstepsSounds;
}

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::CharacterHelper {

void PlayStepSound(const Surface* surface, AudioSource& source, int tagIndex, float volume, std::string_view type) {
    if (!surface || !surface->Material) return;
    const auto& sets = type == "character" ? surface->CharacterFootstepsSounds : surface->EnemyFootstepsSounds;
    // The sign is tested first, since -1 cast to size_t would become a huge index.
    if (tagIndex < 0 || size_t(tagIndex) >= sets.size()) return;
    const std::vector<ClipRef>& clips = sets[size_t(tagIndex)].FootstepsAudios;
    if (clips.empty()) return;
    const ClipRef& clip = clips[size_t(Random::Range(0, int(clips.size())))];
    // An unset clip leaves before Stop, so the sound already playing goes on.
    if (!clip) return;
    source.Stop();
    source.clip = clip;
    source.volume = std::min(volume, 1.0f);
    source.Play();
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
