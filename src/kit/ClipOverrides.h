#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// What the kit knows of an animation clip: its name, which is what override slots are found by.
struct NamedClip {
    std::string name;
};
using ClipPtr = std::shared_ptr<const NamedClip>;

namespace Helper {

/// Pairs of (base clip, override clip) in the order an animator lists its base clips. Entries are found by the base
/// clip's exact name, the first match winning; a name no base clip has reads as no clip and writes nothing. The
/// order and length never change after the owner has filled the list.
template <class Clip>
class BasicClipOverrides : public std::vector<std::pair<Clip, Clip>> {
public:
    BasicClipOverrides() = default;
    explicit BasicClipOverrides(size_t capacity) { this->reserve(capacity); }

    using std::vector<std::pair<Clip, Clip>>::operator[];

    Clip operator[](std::string_view name) const {
        const auto* pair = Find(name);
        return pair ? pair->second : Clip{};
    }
    void Set(std::string_view name, Clip value) {
        if (auto* pair = Find(name)) pair->second = std::move(value);
    }

private:
    template <class Self>
    static auto* FindIn(Self& self, std::string_view name) {
        for (auto& pair : self)
            if (pair.first && pair.first->name == name) return &pair;
        return static_cast<decltype(&self.front())>(nullptr);
    }
    const std::pair<Clip, Clip>* Find(std::string_view name) const { return FindIn(*this, name); }
    std::pair<Clip, Clip>* Find(std::string_view name) { return FindIn(*this, name); }
};

using AnimationClipOverrides = BasicClipOverrides<ClipPtr>;

}  // namespace Helper

/// The part of a character's animator that the kit reads and writes: named parameters and the clip overrides.
/// The character's animator implements it.
class IKitAnimator {
public:
    virtual ~IKitAnimator() = default;

    virtual bool HasParameter(std::string_view name) const = 0;
    virtual bool GetBool(std::string_view name) const = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
    /// The animator's base clips, each with its current override.
    virtual Helper::AnimationClipOverrides GetOverrides() const = 0;
    /// Takes the overrides at once, without restarting what plays.
    virtual void ApplyOverrides(const Helper::AnimationClipOverrides& overrides) = 0;
};

}  // namespace Halvorn::Brask::Scripts
