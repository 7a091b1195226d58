#pragma once

#include <functional>
#include <vector>

#include "services/PersistentService.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

/// The busy overlay, kept for the whole process. It does not count its users: the first Disable hides it, whoever
/// showed it. Children 0 and 1 are its look, child 2 the payment's cancel button and child 3 the general one.
class ShortLoading : public PersistentService<ShortLoading> {
public:
    static constexpr int kPaymentCancelChild = 2;
    static constexpr int kCancelChild = 3;
    /// Game seconds the overlay stays up before it offers its cancel button.
    static constexpr float kCancelAfterSeconds = 2;

    void Enable();

    /// Also offers the cancel button, running `forCancel`, once the overlay has stayed up for 2 s of game time, or
    /// of real time with `inRealTime` for a caller that stops the game while it waits.
    void Enable(std::function<void()> forCancel, bool inRealTime = false);

    /// Offers the button that gives up waiting for a payment.
    void EnableCancelBtn();

    void Disable();

    bool IsShown() const;

private:
    void OnKept() override;
    void OnDisable() override;
    static Routine OfferCancel(Ref<ShortLoading> overlay, std::function<void()> forCancel, bool inRealTime);
    Button* ButtonAt(int child) const;
    void Cancel();
    void CancelPayment();

    std::vector<std::function<void()>> cancelActions;
};

}  // namespace Wavebreak
