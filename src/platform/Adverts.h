#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Wavebreak {

/// An advert event. A listener has at most one handler on it; adding another does nothing, as does removing an
/// absent one. Handlers may add and remove handlers. A listener removes itself before it is destroyed.
template <class... Arguments>
class AdvertEvent {
public:
    void Add(const void* listener, std::function<void(Arguments...)> handler) {
        if (!Has(listener)) handlers.push_back({listener, std::move(handler)});
    }

    void Remove(const void* listener) {
        std::erase_if(handlers, [listener](const Entry& entry) { return entry.listener == listener; });
    }

    bool Has(const void* listener) const {
        return std::ranges::find(handlers, listener, &Entry::listener) != handlers.end();
    }

    void Raise(Arguments... arguments) {
        for (const Entry& entry : std::vector<Entry>(handlers)) {
            if (Has(entry.listener)) entry.handler(arguments...);
        }
    }

private:
    struct Entry {
        const void* listener;
        std::function<void(Arguments...)> handler;
    };
    std::vector<Entry> handlers;
};

enum class AdvertType { Interstitial, RewardedVideo };

struct AdvertEvents {
    AdvertEvent<bool> loaded;  ///< Carries the service's precache flag.
    AdvertEvent<> failedToLoad;
    AdvertEvent<bool> closed;  ///< Carries whether the advert was watched to its end.
};

/// The advertising service. Once initialised it keeps an advert of each type loaded by itself. Events come on the
/// main thread, also while game time stands, and never from inside a call. For rewards use RewardedVideo.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void Initialize(const std::string& applicationKey) = 0;
    virtual bool IsLoaded(AdvertType type) const = 0;

    /// Shows a loaded advert and returns at once; `closed` follows once.
    virtual void Show(AdvertType type) = 0;

    AdvertEvents interstitial;
    AdvertEvents rewardedVideo;
};

}  // namespace Wavebreak
