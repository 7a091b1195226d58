// The boss's chase toward the hero and its turn toward the hero while attacking.
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "world/bosses/Boss.h"
#include "world/enemies/Steering.h"
#include "world/player/Player.h"

namespace Wavebreak {

// A null result means there is no hero to act on, and the three methods below return on it before
// touching the transform.
Object* Boss::HeroObject() const {
    const Player* hero = player.Get();
    return hero ? &hero->Owner() : nullptr;
}

void Boss::Movement(int movementState, float rayRise) {
    const Object* hero = HeroObject();
    if (!hero) return;
    // `kNoState` leaves the current pose alone, which lets `CamouflageLeet` walk without
    // overwriting its shooting pose.
    if (movementState != kNoState) UpdateState(movementState);
    Transform& self = GetTransform();
    const float step = Time::DeltaTime();
    const Quat heading =
        Steering::Steer(activeRays, self.Position(), self.Rotation(), hero->transform.Position(), rayRise, step);
    // The step follows the new heading, not the straight line to the hero, so the boss walks where
    // it faces. At speed 5, a 0.02 s frame moves it 0.1.
    self.SetPositionAndRotation(self.Position() + heading * kForward * (movementSpeed * step), heading);
}

void Boss::TurnToHero() {
    const Object* hero = HeroObject();
    if (!hero) return;
    Transform& self = GetTransform();
    self.SetRotation(
        Steering::TurnToward(self.Rotation(), hero->transform.Position() - self.Position(), Time::DeltaTime()));
}

void Boss::FaceHero() {
    const Object* hero = HeroObject();
    if (!hero) return;
    Vec3 direction = hero->transform.Position() - GetTransform().Position();
    // Dropping the height keeps the boss upright. If the hero is straight above or below, nothing
    // is left to look along and the rotation stays.
    direction.y = 0;
    if (!IsUnset(direction)) GetTransform().SetRotation(LookRotation(direction));
}

}  // namespace Wavebreak
