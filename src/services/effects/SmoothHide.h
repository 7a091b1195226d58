#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

/// Fades a button out through the animator on the same object, whose "Hide" clip ends with the event "OffForEvent".
class SmoothHide : public Component {
public:
    void Hide(Ref<Button> button);
    void OffForEvent();

private:
    void OnCreate() override;

    Ref<Button> _button;
};

}  // namespace Wavebreak
