#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/client/ClientHost.h"
#include "services/client/Records.h"
#include "services/client/ServerTime.h"

namespace Wavebreak {

class Auth;
class PlayerUpdate;

/// The backend client. Every operation returns at once; its reply is handled on a later frame, possibly after a
/// scene change, so an action that touches a component must hold it by Ref. Only these replies write the profile.
///
/// An operation that fails (no reply, an unreadable one, or a refusal where a value was needed) leaves the profile
/// as it was, hides the overlay it showed, shows "ServerError" and runs `onFailure` in place of its action. While no
/// profile is loaded the message offers "Repeat" for the operations that may safely be sent again.
class Requests : public Component {
public:
    using Action = std::function<void()>;

    /// Those of the most recently created menu object.
    static inline Ref<Auth> auth;
    static inline Ref<PlayerUpdate> playerUpdate;
    /// Carries the update check, which ends with the menu object: the last created menu's Requests.
    static inline Ref<Component> menuCarrier;

    /// The backend's clock at the last update check; the zero instant before the first.
    static inline DateTime DateTimeFromNet{};

    /// The API's base address, ending in "/api/".
    static std::string URL();

    static void VerifySessionRequest();
    static void AuthGuestRequest();
    static void AuthGoogleRequest(const std::string& token);
    static void AuthAppleRequest(const std::string& token);

    /// Loads the profile and refreshes the menu. With `isVerify`, a guest is then offered the sign-in window.
    static void InitPlayerRequest(bool isVerify, const Action& onFailure = {});

    /// Refreshes the chips behind the overlay, then runs `action`. Every purchase starts with it.
    static void CheckMoney(const Action& action, const Action& onFailure = {});

    /// Sends one change: a signed amount for a number, the item's id for a list, 1 for the pass. The reply's new
    /// value replaces the local one of `key`.
    static void ChangeParam(const std::string& key, int amount, const Action& action = {}, bool withLoading = false,
                            const Action& onFailure = {});

    struct Order {
        int price = 0;
        std::string key{};  ///< With `amount`, the change that is bought.
        int amount = 0;
        Action onGranted{};
        Action onFailure{};
    };

    /// Charges the price and only then sends the item, behind the overlay. The price of an item that could not be
    /// granted is paid back. An order placed while another is under way is ignored.
    static void Purchase(const Order& order);

    /// `truePromo` gets the chips granted, `falsePromo` the translation key of the reason for a refusal.
    static void ApplyPromocode(const std::string& input, const std::function<void(int)>& truePromo,
                               const std::function<void(const std::string&)>& falsePromo);

    static void PackagesGet(const std::string& currency,
                            const std::function<void(const std::vector<PackagesGetData>&)>& action);

    /// Opens the package's checkout in the browser and waits, with a cancel button, until it is paid.
    static void PaymentCreate(int packageID, const std::string& currency);
    /// Asks until the payment is confirmed, a second apart, or until StopPaymentCheck.
    static void PaymentCheck(const std::string& hash);
    static void StopPaymentCheck();

    /// Claims the reward for joining the community.
    static void SocialTelegram();

    /// Fetches the update manifest, which also sets the clock, then runs `action` (which may be empty). Runs on the
    /// menu object and ends with it.
    static void UpdatesRequest(const Action& action);

    /// The Android API level; 0 elsewhere.
    static int GetSDKLevel();

    /// Back to the state at process start.
    static void ResetProcess();

private:
    void OnCreate() override;
    void OnStart() override;
    void FindMenuParts();

    static void ReguestGetForCheckPayment(const std::string& hash, float delaySeconds);

    static inline TransferId paymentCheckCoroutine = 0;
    static inline bool purchaseUnderWay = false;
};

}  // namespace Wavebreak
