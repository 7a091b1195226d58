#pragma once

#include <utility>

namespace Engine {

/// A member that copies start afresh: a cache, a device handle, anything that belongs to one instance.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) : value() {}
    Transient& operator=(const Transient&) { return *this; }
    Transient(Transient&& other) noexcept : value(std::move(other.value)) {}
    Transient& operator=(Transient&& other) noexcept {
        value = std::move(other.value);
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

}  // namespace Engine
