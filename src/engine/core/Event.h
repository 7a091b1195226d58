#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace Engine {

/// A list of listeners. Listeners may be added or removed while the event fires: one added then waits for the next
/// invocation, one removed is not called again. Firing copies nothing: entries live in a deque, which keeps them in
/// place while listeners are added, and removed entries are only erased once no invocation is running.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(Id id) {
        for (auto& entry : listeners)
            if (entry.id == id) entry.id = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners) entry.id = 0;
        Compact();
    }
    bool Empty() const {
        for (const auto& entry : listeners)
            if (entry.id) return false;
        return true;
    }
    void Invoke(Args... args) {
        ++firing;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count && i < listeners.size(); ++i) {
            if (!listeners[i].id) continue;
            listeners[i].call(args...);
        }
        --firing;
        Compact();
    }

private:
    struct Entry {
        Id id;
        Listener call;
    };
    void Compact() {
        if (firing) return;
        std::erase_if(listeners, [](const Entry& entry) { return entry.id == 0; });
    }

    std::deque<Entry> listeners;
    Id lastId = 0;
    int firing = 0;
};

}  // namespace Engine
