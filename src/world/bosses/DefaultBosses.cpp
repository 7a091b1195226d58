/*
 * Sets the starting numbers of a melee boss and decides per frame between standing idle and the
 * inherited `MeleeStep`. It also switches a titan hero's aim view on and off around the intro.
 */
#include "world/bosses/DefaultBosses.h"

#include "services/profile/PlayerUpdate.h"
#include "services/profile/Skin.h"
#include "world/player/Player.h"

namespace Wavebreak {

namespace {

constexpr int kHealthBase = 50;
constexpr int kDamageBase = 10;
constexpr float kSpeed = 5;
constexpr int kReach = 3;

}  // namespace

DefaultBosses::DefaultBosses() {
    // Starting values only: `StatBases` returns these fields, so a value written to them before it
    // is called replaces the constant.
    _maxHealth = kHealthBase;
    _damage = kDamageBase;
    movementSpeed = kSpeed;
    attackDistance = kReach;
}

void DefaultBosses::OnUpdate() {
    const Player* hero = player.Get();
    // A missing hero passes this test, and `MeleeStep` then returns without changing the pose.
    if (!isActive() || (hero && hero->IsDead())) {
        UpdateState(eState::Idle);
        return;
    }
    MeleeStep(kOwnRayRise);
}

void DefaultBosses::OnIntroStart() {
    if (Player* hero = player.Get(); hero && IsTitan(PlayerUpdate::SelectedSkin())) hero->TitanAimEnable();
}

void DefaultBosses::OnIntroEnd() {
    // The skin is read afresh here, so the two calls pair up as long as the selection holds
    // through the intro.
    if (Player* hero = player.Get(); hero && IsTitan(PlayerUpdate::SelectedSkin())) hero->TitanAimDisable();
}

}  // namespace Wavebreak
