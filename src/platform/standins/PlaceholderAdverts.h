#pragma once

#include <array>
#include <optional>

#include "platform/Adverts.h"

namespace Wavebreak {

/// Stands in for an advertising network: an advert is a short countdown that ends by itself or is closed early.
/// AdvertScreen shows it.
class PlaceholderAdverts final : public Adverts {
public:
    enum class Supply { Ready, Late, Failing };

    static constexpr float kVideoSeconds = 3;
    static constexpr float kLateSeconds = 4;
    static constexpr float kFailureSeconds = 1;

    void Initialize(const std::string& applicationKey) override;
    bool IsLoaded(AdvertType type) const override;
    void Show(AdvertType type) override;

    /// Drops what is loaded and loads anew in the given manner.
    void SetSupply(Supply value);

    /// Advances by real seconds and raises the events that are due.
    void Update(float seconds);

    std::optional<AdvertType> Showing() const { return showing; }
    float SecondsLeft() const { return secondsLeft; }

    /// The viewer closes the advert before its end.
    void Close() { closing = showing.has_value(); }

private:
    struct Slot {
        bool loaded = false;
        float secondsLoading = 0;
    };

    void Load(AdvertType type, float seconds);
    void Play(float seconds);
    AdvertEvents& EventsOf(AdvertType type);

    Supply supply = Supply::Ready;
    bool initialized = false;
    std::array<Slot, 2> slots;
    std::optional<AdvertType> showing;
    float secondsLeft = 0;
    bool closing = false;
};

}  // namespace Wavebreak
