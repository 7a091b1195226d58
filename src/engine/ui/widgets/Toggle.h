#pragma once

#include "engine/ui/widgets/Control.h"

namespace Engine {

/// A check box.
class Toggle : public Control {
public:
    Event<bool> onChanged;
    /// Shown while the toggle is on.
    Ref<Object> mark;

    bool IsOn() const { return isOn; }
    /// Fires `onChanged` if that is a change.
    void SetOn(bool on);

private:
    void OnEnable() override { ShowMark(); }
    /// Also each frame, for a mark given after the toggle was shown.
    void OnLateUpdate() override;
    void OnPointerClick(const PointerEvent&) override;
    void ShowMark();

    bool isOn = false;
};

}  // namespace Engine
