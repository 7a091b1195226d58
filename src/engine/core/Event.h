#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of listeners. Listeners may be added or removed while the event fires: one added then waits for the next
/// invocation, one removed is not called again. Firing copies nothing: each listener stays in place while others
/// are added, and removed ones are only erased once no invocation is running. A copy of an event has copies of the
/// listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Event() = default;
    Event(const Event& other) : lastId(other.lastId) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            RemoveAllListeners();
            lastId = other.lastId;
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Id AddListener(Listener listener) {
        listeners.push_back(std::make_unique<Entry>(Entry{++lastId, std::move(listener)}));
        return lastId;
    }
    void RemoveListener(Id id) {
        for (auto& entry : listeners)
            if (entry->id == id) entry->id = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners) entry->id = 0;
        Compact();
    }
    bool Empty() const {
        for (const auto& entry : listeners)
            if (entry->id) return false;
        return true;
    }
    void Invoke(Args... args) {
        ++firing;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count && i < listeners.size(); ++i) {
            Entry& entry = *listeners[i];  // stays put if the list grows meanwhile
            if (entry.id) entry.call(args...);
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
        std::erase_if(listeners, [](const std::unique_ptr<Entry>& entry) { return entry->id == 0; });
    }
    void CopyFrom(const Event& other) {
        for (const auto& entry : other.listeners)
            if (entry->id) listeners.push_back(std::make_unique<Entry>(*entry));
    }

    std::vector<std::unique_ptr<Entry>> listeners;
    Id lastId = 0;
    int firing = 0;
};

}  // namespace Engine
