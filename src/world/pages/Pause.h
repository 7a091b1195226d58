#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

/// The pause page of a level. Game time stands still while its object is shown; the pause button, which lies
/// outside the page, shows it, continue hides it, and the menu button leaves the level.
class Pause : public Component {
public:
    Ref<Button> _pauseBtn;
    Ref<Button> _continueBtn;
    Ref<Button> _menuBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Wavebreak
