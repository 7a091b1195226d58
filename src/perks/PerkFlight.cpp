/*
 * Starts a jump and then lifts the hero frame by frame. `StartPerk` only sets `isJumping` and
 * clears `jumpTime`; `OnUpdate` sees the flag and calls `Lift`, which ends the flight itself. The
 * cooldown and the lift therefore run on separate clocks.
 */
#include "perks/PerkFlight.h"

#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "kit/controller/Controller.h"
#include "services/sound/PlayerSoundManager.h"

namespace Wavebreak {

using Halvorn::Brask::Scripts::Controller;

void PerkFlight::OnStart() {
    Perk::OnStart();
    characterController = HeroObject().Get<CharacterController>();
}

Routine PerkFlight::StartPerk() {
    BeginEffect();
    Object& body = characterController ? characterController->Owner() : HeroObject();
    if (Controller* character = body.Get<Controller>()) character->Jump();
    isJumping = true;
    // A new start during a lift begins the sine again from zero.
    jumpTime = 0;
    if (_vfx) _vfx->SetActive(true);
    if (PlayerSoundManager* sounds = PlayerSoundManager::Instance.Get())
        sounds->PlayLoopSound(body.Get<AudioSource>(), _sfx);
    // A wait of `jumpTime`, which is 0: the routine goes on at the next frame.
    co_await NextFrame{};
    EndEffect();
}

void PerkFlight::OnUpdate() {
    // The base update drives the badge and the cooldown, so it has to stay in this override.
    Perk::OnUpdate();
    if (isJumping) Lift();
    if (Input::GetKeyDown(Key::Space)) StartRoutine(StartPerk());
}

void PerkFlight::Lift() {
    if (jumpTime < jumpDuration) {
        // With the defaults, at 1.5 s of 3 the sine is 1 and the hero rises at 2 units a second;
        // the whole lift adds up to about 3.8 units.
        const float lift =
            std::sin(jumpTime / jumpDuration * std::numbers::pi_v<float>) * jumpHeight * Time::DeltaTime();
        if (characterController) characterController->Move({0, lift, 0});
        jumpTime += Time::DeltaTime();
        return;
    }
    isJumping = false;
    if (_vfx) _vfx->SetActive(false);
    if (PlayerSoundManager* sounds = PlayerSoundManager::Instance.Get())
        if (characterController) sounds->StopLoopSound(characterController->Owner().Get<AudioSource>());
}

}  // namespace Wavebreak
