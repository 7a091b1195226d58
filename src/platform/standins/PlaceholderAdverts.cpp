/*
 * Plays out an advert service with one slot per type and one advert at a time. Update either
 * advances the playing advert or, once initialised, loads both types, and the events are raised on
 * that path. Showing an advert uses up its slot; its end empties both, so loading starts over.
 */
#include "platform/standins/PlaceholderAdverts.h"

#include <utility>

namespace Wavebreak {

void PlaceholderAdverts::Initialize(const std::string& /*applicationKey*/) {
    initialized = true;
}

bool PlaceholderAdverts::IsLoaded(AdvertType type) const {
    return !showing && slots[static_cast<int>(type)].loaded;
}

void PlaceholderAdverts::Show(AdvertType type) {
    if (!IsLoaded(type)) return;
    slots[static_cast<int>(type)] = {};
    showing = type;
    secondsLeft = kVideoSeconds;
}

void PlaceholderAdverts::SetSupply(Supply value) {
    supply = value;
    slots = {};
}

void PlaceholderAdverts::Update(float seconds) {
    if (showing) {
        Play(seconds);
    } else if (initialized) {
        Load(AdvertType::Interstitial, seconds);
        Load(AdvertType::RewardedVideo, seconds);
    }
}

void PlaceholderAdverts::Play(float seconds) {
    // Held at zero, so the exact comparison below works: 0.01 s left less a step of 0.016 s gives
    // 0.
    secondsLeft = std::max(secondsLeft - seconds, 0.0f);
    const bool finished = secondsLeft == 0;
    if (!closing && !finished) return;
    closing = false;
    // Cleared before the event, so a handler finds nothing showing.
    const AdvertType type = *std::exchange(showing, std::nullopt);
    // Whoever was waiting for the other type meanwhile hears of it through a fresh load.
    slots = {};
    EventsOf(type).closed.Raise(finished);
}

void PlaceholderAdverts::Load(AdvertType type, float seconds) {
    Slot& slot = slots[static_cast<int>(type)];
    // `showing` is tested again because a `loaded` handler of the first type may call Show before
    // the second type has its turn.
    if (slot.loaded || showing) return;
    slot.secondsLoading += seconds;
    if (supply == Supply::Failing) {
        if (slot.secondsLoading < kFailureSeconds) return;
        // The count restarts, so the failure repeats while the supply stays failing.
        slot = {};
        EventsOf(type).failedToLoad.Raise();
    } else if (supply == Supply::Ready || slot.secondsLoading >= kLateSeconds) {
        // Set before the event, so a handler can show the advert at once.
        slot.loaded = true;
        EventsOf(type).loaded.Raise(false);
    }
}

AdvertEvents& PlaceholderAdverts::EventsOf(AdvertType type) {
    return type == AdvertType::Interstitial ? interstitial : rewardedVideo;
}

}  // namespace Wavebreak
