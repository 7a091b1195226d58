#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "platform/Namespace.h"

namespace Engine {
class Label;
class Object;
class Slider;
}  // namespace Engine

namespace Wavebreak {

/// The chips, level and experience shown atop the case pages; any of them may be missing.
struct PageHeader {
    Ref<Label> _moneyText, _lvlText, _expText;
    Ref<Slider> _expSlider;

    /// Writes the profile's current values.
    void Show() const;
};

/// The chips balance with the chip icon, as every page writes it.
void ShowMoney(const Ref<Label>& label);

/// Sets a label's text when it is there.
void SetText(const Ref<Label>& label, const std::string& text);

/// Shows or hides an object when it is there.
void SetShown(const Ref<Object>& object, bool shown);

/// Plays the tap, hides `from` and shows `to`.
void SwitchPage(Object& from, const Ref<Object>& to);
/// A click handler that switches from `from` to `to`.
std::function<void()> SwitchTo(Object& from, const Ref<Object>& to);

/// A click handler that plays the tap and shows `window` over what is shown.
std::function<void()> ShowOver(const Ref<Object>& window);

/// Plays the tap when the sound manager is there.
void Tap();

}  // namespace Wavebreak
