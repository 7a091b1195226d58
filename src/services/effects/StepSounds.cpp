/*
 * Reads keys and stick into two axes on each update and starts or stops the object's audio source
 * by whether either axis is non-zero.
 */
#include "services/effects/StepSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

namespace Wavebreak {
namespace {

float Held(Key positive, Key alternative, Key negative, Key negativeAlternative) {
    const bool up = Input::GetKey(positive) || Input::GetKey(alternative);
    const bool down = Input::GetKey(negative) || Input::GetKey(negativeAlternative);
    // Opposite keys cancel out: D and A together give 0, and holding both D and Right still counts
    // as 1.
    return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

Vec2 StepSounds::MovementAxes() {
    const Vec2 stick = Input::PadStick(false);
    const float horizontal = Held(Key::D, Key::Right, Key::A, Key::Left) + stick.x;
    const float vertical = Held(Key::W, Key::Up, Key::S, Key::Down) + stick.y;
    // Keys and stick add up, so D with the stick fully right makes 2 and is cut to 1.
    return {std::clamp(horizontal, -1.0f, 1.0f), std::clamp(vertical, -1.0f, 1.0f)};
}

void StepSounds::OnUpdate() {
    AudioSource* source = Get<AudioSource>();
    if (!source) return;
    const Vec2 axes = MovementAxes();
    if (axes.x == 0 && axes.y == 0) {
        source->Stop();
    } else if (!source->IsPlaying()) {
        // Reached only when the source is silent, so that a sound in progress is not started again
        // on each frame.
        source->Play();
    }
}

}  // namespace Wavebreak
