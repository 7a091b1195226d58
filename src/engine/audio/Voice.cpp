/*
 * Keeps a voice's place in its clip by game time alone and works out how loud a sound is at a
 * distance.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Voice::Advance(float seconds, float pitch) {
    if (!Running()) return;
    if (fresh) {
        fresh = false;
        return;
    }
    const float length = clip ? clip->Length() : 0.0f;
    time += seconds * std::max(pitch, 0.0f);
    // With no clip the length is 0, so even a looping voice stops here.
    if (time < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5.
        time = std::fmod(time, length);
        return;
    }
    playing = false;
    time = 0;
}

float SpatialGain(float distance, float minDistance, float maxDistance, float spatialBlend) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const float nearest = std::max(minDistance, 1e-3f);
    const float clamped = std::clamp(distance, nearest, std::max(maxDistance, nearest));
    const float attenuated = nearest / clamped;
    return 1.0f + (attenuated - 1.0f) * blend;
}

}  // namespace Engine
