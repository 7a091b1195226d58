#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/RewardedVideo.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// The page the hero's first death of a run opens: the money gathered so far and one revive for a rewarded video,
/// against a countdown that drains the revive button's own filled image in 1000 steps of at least 0.01 s of game
/// time. A video watched to its end stands the hero up where it fell with half of its missing health and brings the
/// HUD back; continue sends the run's money (once a run) and goes to the menu. Hidden until `Enable`.
class RebornPageManager : public Copyable<RebornPageManager> {
public:
    /// Steps of the countdown from a full button.
    static constexpr int kCountdownSteps = 1000;
    static constexpr float kStepSeconds = 0.01f;

    Ref<Button> _rebornBtn;
    Ref<Button> _continueBtn;
    Ref<Label> _gettedText;
    Ref<Object> _player;
    Ref<Object> _playerHUD;
    Ref<Object> _uiMgr;

    /// Opens the page for the fallen hero, the two HUD objects it hid and the run's money.
    void Enable(Object& hero, Object* hud, Object* uiManager, int money);
    /// Shows a rewarded video now, or waits for one behind the busy overlay.
    void ShowAd();
    /// The countdown on the revive button.
    Routine StartSmoothDisable();

private:
    void OnCreate() override;
    void Continue();
    void OnRewarded();
    void StandUp(Object& hero) const;

    RewardedVideo video;
    Ref<Object> fallen, fallenHud, fallenUi;
    bool leaving = false;
};

}  // namespace Wavebreak
