#pragma once

namespace Engine {
class Object;
}

namespace Wavebreak {

/// Multiplies the run animation speed of the hero's kit character, and with it the root-motion run, by `factor`;
/// `Slow` divides it by the same factor again, so that two overlapping boosts return it to where it was.
void SpeedUpRun(Engine::Object& hero, float factor);
void SlowRun(Engine::Object& hero, float factor);

}  // namespace Wavebreak
