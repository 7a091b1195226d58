#pragma once

#include "engine/input/Controls.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {

class Button : public Control {
public:
    Event<> onClick;
    /// Clicks the button while it can be seen and is not covered, also when the pointer is locked. Of several buttons
    /// with the same key the topmost gets it.
    Key shortcut = Key::None;

    /// Fires `onClick` if the button is shown and interactable.
    void Click();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace Engine
