#pragma once

#include <functional>

#include "services/PersistentService.h"

namespace Wavebreak {

/// The busy overlay. It does not count its users: the first Disable hides it, whoever showed it.
/// Children 0 and 1 are its look, child 2 the payment's cancel button and child 3 the general one.
class ShortLoading : public PersistentService<ShortLoading> {
public:
    void Enable();

    /// Also offers a cancel button once the overlay has stayed up for 2 s of game time.
    void Enable(std::function<void()> forCancel);

    /// Offers the button that gives up waiting for a payment.
    void EnableCancelBtn();

    void Disable();

private:
    void OnKept() override;
    Routine OfferCancel(std::function<void()> forCancel);
    void Cancel();
    void CancelPayment();

    std::vector<std::function<void()>> cancelActions;
};

}  // namespace Wavebreak
