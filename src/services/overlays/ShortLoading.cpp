/*
 * Shows and hides the busy overlay and offers its two cancel buttons, which it finds by child
 * index. A routine started by Enable adds the caller's action and reveals the general button after
 * the delay. Cancel runs the collected actions and hides the overlay, while CancelPayment hides it
 * and stops the payment check.
 */
#include "services/overlays/ShortLoading.h"

#include "engine/math/Color.h"
#include "engine/ui/widgets/Button.h"
#include "services/client/Requests.h"

namespace Wavebreak {

void ShortLoading::OnKept() {
    if (Button* cancel = ButtonAt(kCancelChild)) cancel->onClick.AddListener([this] { Cancel(); });
    if (Button* payment = ButtonAt(kPaymentCancelChild)) payment->onClick.AddListener([this] { CancelPayment(); });
    Owner().SetActive(false);
}

Button* ShortLoading::ButtonAt(int child) const {
    // Child 3 needs at least four children; with fewer the result is null, which the callers test
    // for.
    if (Owner().ChildCount() <= static_cast<std::size_t>(child)) return nullptr;
    return Owner().Child(child).Get<Button>();
}

void ShortLoading::Enable() {
    Owner().SetActive(true);
}

void ShortLoading::Enable(std::function<void()> forCancel, bool inRealTime) {
    Enable();
    // Each call starts its own routine, so two calls during one showing queue two actions, and one
    // press runs both.
    StartRoutine(OfferCancel(this, std::move(forCancel), inRealTime));
}

Routine ShortLoading::OfferCancel(Ref<ShortLoading> overlay, std::function<void()> forCancel, bool inRealTime) {
    // In game time the button never appears while the game stands still, as in a pause; a caller that stops the
    // game itself asks for real time so that the player always has a way out.
    if (inRealTime) {
        co_await WaitForSecondsRealtime{kCancelAfterSeconds};
    } else {
        co_await WaitForSeconds{kCancelAfterSeconds};
    }
    // The overlay may have been destroyed during the wait.
    if (!overlay) co_return;
    overlay->cancelActions.push_back(std::move(forCancel));
    if (Button* cancel = overlay->ButtonAt(kCancelChild)) cancel->Owner().SetActive(true);
}

void ShortLoading::EnableCancelBtn() {
    if (Button* payment = ButtonAt(kPaymentCancelChild)) payment->Owner().SetActive(true);
}

void ShortLoading::Cancel() {
    // Moved out first, since an action that hides the overlay clears the member list while this
    // loop is still running.
    const auto run = std::move(cancelActions);
    cancelActions.clear();
    for (const auto& action : run)
        if (action) action();
    // Comes after the actions, so an overlay that one of them shows again is hidden here.
    Disable();
}

void ShortLoading::CancelPayment() {
    Disable();
    Requests::StopPaymentCheck();
}

void ShortLoading::Disable() {
    // Both buttons are switched off so that the next showing starts without them.
    for (const int child : {kPaymentCancelChild, kCancelChild}) {
        if (Button* button = ButtonAt(child)) button->Owner().SetActive(false);
    }
    cancelActions.clear();
    Owner().SetActive(false);
}

void ShortLoading::OnDisable() {
    // Covers the object being deactivated by other means than Disable, so that old actions do not
    // carry over to a later showing.
    cancelActions.clear();
}

bool ShortLoading::IsShown() const {
    return Owner().ActiveInHierarchy();
}

}  // namespace Wavebreak
