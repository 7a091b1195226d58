#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/client/Records.h"
#include "services/client/ServerTime.h"

namespace Wavebreak {

class Auth;
class PlayerUpdate;

/// The backend client. Every operation returns at once; its reply is handled on a later frame, even after a scene
/// change, so an action that touches a component must hold it by Ref. Only these replies write the profile.
///
/// An operation that fails (no reply, an unreadable one or a refusal) leaves the profile as it was, shows
/// "ServerError", hides the overlay it showed and runs `onFailure` instead of its action.
class Requests : public Component {
public:
    using Action = std::function<void()>;

    /// Those of the most recently created menu object.
    static inline Ref<Auth> auth;
    static inline Ref<PlayerUpdate> playerUpdate;

    /// The backend's clock at the last update check.
    static inline DateTime DateTimeFromNet{};

    /// Sends one change: a signed amount for a number, the item's id for a list, 1 for the pass.
    static void ChangeParam(const std::string& key, int amount, Action action = {}, bool withLoading = false,
                            Action onFailure = {});

    /// Refreshes the chips behind the overlay, then runs `action`. Every purchase starts with it.
    static void CheckMoney(Action action, Action onFailure = {});

    struct Order {
        int price = 0;
        std::string key{};  ///< With `amount`, the change that is bought.
        int amount = 0;
        Action onCharged{};
        Action onGranted{};
        Action onFailure{};
    };

    /// Charges the price and only then sends the item, with the overlay up throughout. The price of an item that
    /// could not be granted is paid back. An order placed while another is under way is ignored.
    static void Purchase(Order order);

    /// `falsePromo` gets the translation key of the reason for a refusal.
    static void ApplyPromocode(const std::string& input, std::function<void(int)> truePromo,
                               std::function<void(const std::string&)> falsePromo);

    static void PackagesGet(const std::string& currency,
                            std::function<void(const std::vector<PackagesGetData>&)> action);

    /// Opens the package's checkout in the browser and waits, with a cancel button, until it is paid.
    static void PaymentCreate(int packageID, const std::string& currency);
    static void PaymentCheck(const std::string& hash);
    static void StopPaymentCheck();

    /// Claims the reward for joining the community.
    static void SocialTelegram();

    static void VerifySessionRequest();
    static void AuthGuestRequest();
    static void AuthGoogleRequest(const std::string& token);
    static void AuthAppleRequest(const std::string& token);

    /// Loads the profile. With `isVerify`, a guest is then offered the sign-in window.
    static void InitPlayerRequest(bool isVerify);

    /// Starts the update check, which also sets the clock; `action` follows it. Ends when this object is hidden.
    void CheckUpdates(Action action);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Routine UpdatesRequest(Action action);
    static void SettleRefund();

    bool checkingUpdates = false;
};

}  // namespace Wavebreak
