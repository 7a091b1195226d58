/*
 * Moves the local services along once a frame, in the Input phase and by unscaled time. A sign-in
 * is stored when asked for and answered from Update, so its callback doesn't run inside the
 * request.
 */
#include "platform/standins/LocalPlatform.h"

#include <utility>

#include "engine/core/Time.h"
#include "platform/Device.h"

namespace Wavebreak {
namespace {

constexpr const char* kLocalToken = "local-push-token";

}  // namespace

void LocalPush::Update() {
    if (tokenDelivered || !onTokenReceived) return;
    // Set before the callback, so the token goes out only once.
    tokenDelivered = true;
    onTokenReceived(kLocalToken);
}

void LocalSignIn::Update() {
    if (!waiting) return;
    // The slot is emptied before the call, so that `done` can start another sign-in without losing
    // it.
    const auto done = std::exchange(waiting, {});
    SignInResult result{.outcome = outcome};
    // The embedded backend knows these tokens for what they are: a claim that proves nothing.
    if (outcome == SignInResult::Outcome::Succeeded)
        result.token = "local." + provider + "." + Device::current.uniqueIdentifier;
    done(result);
}

void LocalPlatform::Update(float seconds) {
    adverts.Update(seconds);
    push.Update();
    google.Update();
    apple.Update();
}

void LocalPlatform::RunPhase(Engine::FramePhase phase, float /*deltaTime*/) {
    if (phase == Engine::FramePhase::Input) Update(Engine::Time::UnscaledDeltaTime());
}

}  // namespace Wavebreak
