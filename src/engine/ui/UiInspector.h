#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Object;

/// What a player could see and press right now, for scripts and tests. Works without the renderer.
namespace UiInspector {

struct ClickTarget {
    enum class Status { Clickable, Missing, Hidden, Disabled, Covered };

    Status status = Status::Missing;
    /// In screen pixels, when clickable.
    Vec2 point{0, 0};
    /// Otherwise why not, such as "is covered by Veil".
    std::string reason;

    explicit operator bool() const { return status == Status::Clickable; }
};

/// The texts of shown labels that are not empty, transparent or masked away, in drawing order, with their markup.
std::vector<std::string> VisibleTexts();
/// The names of the buttons, toggles, sliders and fields that a click would reach.
std::vector<std::string> ClickableButtons();

/// Where a click reaches the element. Of several with that name, a clickable one is preferred. "Page/Close" is the
/// element Close anywhere below Page.
ClickTarget FindClickTarget(std::string_view name);
ClickTarget FindClickTarget(const Object& element);

/// Visible texts that spill out of their rectangle or the screen, or had to shrink below `smallestScale` to fit.
std::vector<std::string> CrampedTexts(float smallestScale = 0.6f);

}  // namespace UiInspector

}  // namespace Engine
