#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

namespace Engine {

/// A checked id: a slot and the generation that slot had when the id was issued.
struct Handle {
    uint32_t index = 0;  ///< 0 is never issued.
    uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
    explicit operator bool() const { return index != 0; }
};

/// The base of everything a `Ref` can point at: scene objects and components. Each instance owns a handle for its
/// lifetime; a copy gets a new one.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    Handle GetHandle() const { return handle; }

    /// The live instance behind a handle, or null once it has been destroyed.
    static Trackable* Resolve(Handle handle);

private:
    Handle handle;
};

namespace Detail {
/// While a deep copy runs, copied references are noted so that those pointing inside the copied tree can be moved to
/// the copies afterwards.
void NoteCopiedRef(Handle* ref);
/// A noted reference that goes away before the copy ends (a temporary) is forgotten again.
void ForgetCopiedRef(Handle* ref);
}  // namespace Detail

/// A non-owning reference that reads and compares as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? Base(target)->GetHandle() : Handle{}) {}
    Ref(T& target) : handle(Base(&target)->GetHandle()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : handle(other.handle) { Detail::NoteCopiedRef(&handle); }
    Ref& operator=(const Ref& other) = default;
    ~Ref() { Detail::ForgetCopiedRef(&handle); }

    T* Get() const {
        Trackable* target = Trackable::Resolve(handle);
        return target ? dynamic_cast<T*>(target) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Two references to destroyed or no targets are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { handle = {}; }
    Handle GetHandle() const { return handle; }

private:
    static const Trackable* Base(const T* target) { return dynamic_cast<const Trackable*>(target); }

    Handle handle;
};

}  // namespace Engine
