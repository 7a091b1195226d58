#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

/// Fades a button out and then hides its object: the button stops taking clicks at once, its element fades over
/// `kFadeSeconds` of game time, and `OffForEvent` (also reachable by name, as an animation event) hides it.
class SmoothHide : public Copyable<SmoothHide> {
public:
    static constexpr float kFadeSeconds = 0.25f;

    void Hide(const Ref<Button>& button);
    void OffForEvent();

    bool OnMessage(const Message& message) override;

private:
    void OnEnable() override;
    static Routine Fade(Ref<SmoothHide> self);

    Ref<Button> _button;
};

}  // namespace Wavebreak
