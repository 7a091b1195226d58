/*
 * Scales the hero's run animation speed up and back down; a hero without a Controller is left
 * unchanged.
 */
#include "perks/RunBoost.h"

#include "kit/controller/Controller.h"

namespace Wavebreak {

using Halvorn::Brask::Scripts::Controller;

void SpeedUpRun(Engine::Object& hero, float factor) {
    if (Controller* character = hero.Get<Controller>()) character->runAnimSpeed *= factor;
}

// The factor must not be zero.
void SlowRun(Engine::Object& hero, float factor) {
    if (Controller* character = hero.Get<Controller>()) character->runAnimSpeed /= factor;
}

}  // namespace Wavebreak
