#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// One sound playing on a source, kept from game time alone: where it is in its clip and whether it still runs.
/// A device voice, when one is free, follows it.
struct Voice {
    ClipRef clip;
    /// Seconds into the clip.
    float time = 0;
    float volumeScale = 1;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    /// Started this frame: it begins to advance next frame.
    bool fresh = false;
    uint32_t deviceVoice = 0;

    bool Running() const { return playing && !paused; }
    /// Moves on by `seconds` of game time at `pitch`. A looping voice wraps; any other stops at its end, back at 0.
    void Advance(float seconds, float pitch);
};

/// The gain of a sound `distance` away: 1 within `minDistance`, falling as minDistance / distance out to
/// `maxDistance` and holding there; `spatialBlend` 0 ignores distance, 1 applies it fully.
float SpatialGain(float distance, float minDistance, float maxDistance, float spatialBlend);

}  // namespace Engine
