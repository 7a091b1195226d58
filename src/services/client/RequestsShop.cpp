/*
 * Handles what brings chips in from outside play: promocodes, paid packages and the community
 * reward. Promocodes, the package list and the reward are one request with one reply. A payment
 * goes further: PaymentCreate obtains a checkout and its hash, then PaymentCheck keeps asking
 * about that hash until the backend confirms it or StopPaymentCheck ends it. The running check is
 * known by `paymentCheckCoroutine`, where 0 means none. After a confirmed payment or a granted
 * reward the profile is loaded again, while a promocode's chips are added locally.
 */
#include <limits>

#include "engine/net/Url.h"
#include "platform/PlatformServices.h"
#include "services/client/Requests.h"
#include "services/client/Wire.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

// A single check may stay open for five minutes before it counts as failed and is asked again.
constexpr int kPaymentCheckTimeoutSeconds = 300;
/// A check that the backend does not confirm is asked again after this long, not at once.
constexpr float kPaymentRetrySeconds = 1;

void OpenLink(const std::string& url) {
    if (PlatformServices::IsInstalled()) PlatformServices::Get().GetBrowser().Open(url);
}

// Adds in 64 bits because overflow of a signed int is undefined. 2147483600 + 100 gives
// 2147483700, which is cut to 2147483647.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void Requests::ApplyPromocode(const std::string& input, const std::function<void(int)>& truePromo,
                              const std::function<void(const std::string&)>& falsePromo) {
    ClientHost::Current().ShowBusy();
    const auto onReply = [truePromo, falsePromo](const std::string& text) {
        // A grant carries an object in `data`, a refusal the text of its reason.
        const auto granted = ReadReply<PromocodeTrueResponse>(text);
        if (granted && granted->result) {
            const int chips = granted->data.rewards.money;
            PlayerUpdate::Money = SaturatingAdd(PlayerUpdate::Money, chips);
            if (truePromo) truePromo(chips);
        } else {
            const auto refused = ReadReply<PromocodeFalseResponse>(text);
            // A `result` of true at this point belongs to a grant whose rewards did not read, so
            // it is treated as a failure and not as a refusal.
            if (!refused || refused->result) return false;
            if (falsePromo) falsePromo(refused->data.empty() ? "ServerError" : refused->data);
        }
        ClientHost::Current().HideBusy();
        return true;
    };
    // No repeat is given: the code may have been used up although the reply was lost.
    Wire::Post("applyPromocode", WriteBody(PromocodeBody{Wire::DeviceHash(), Wire::SessionId(), input}), onReply, {});
}

void Requests::PackagesGet(const std::string& currency,
                           const std::function<void(const std::vector<PackagesGetData>&)>& action) {
    ClientHost::Current().ShowBusy();
    const auto onReply = [action](const std::string& text) {
        const auto reply = ReadReply<PackagesGetResponse>(text);
        if (!reply || !reply->result) return false;
        if (action) action(reply->data);
        ClientHost::Current().HideBusy();
        return true;
    };
    // Fetching the list changes nothing in the profile, so it can be offered again.
    Wire::Post("packages/get", WriteBody(PackagesGetBody{Wire::DeviceHash(), Wire::SessionId(), currency}), onReply,
               {.repeat = [currency, action] { PackagesGet(currency, action); }});
}

void Requests::PaymentCreate(int packageID, const std::string& currency) {
    ClientHost::Current().ShowBusy();
    const auto onReply = [](const std::string& text) {
        const auto reply = ReadReply<PaymentRusResponse>(text);
        // Without a hash there is nothing to ask about later, so such a reply fails before the
        // browser opens.
        if (!reply || !reply->result || reply->data.hash.empty()) return false;
        // The check is started first so that its transfer id is already stored when the cancel
        // button appears. The overlay stays up on this path until the payment is confirmed.
        PaymentCheck(reply->data.hash);
        ClientHost::Current().OfferPaymentCancel();
        OpenLink(reply->data.href);
        return true;
    };
    Wire::Post("payment/other/create",
               WriteBody(PaymentRusBody{Wire::SessionId(), Wire::DeviceHash(), packageID, currency}), onReply, {});
}

void Requests::PaymentCheck(const std::string& hash) {
    ReguestGetForCheckPayment(hash, 0);
}

// The first request goes out with no delay, and each later one a second after an unconfirmed or
// failed reply. The hash becomes part of the path and is therefore escaped.
void Requests::ReguestGetForCheckPayment(const std::string& hash, float delaySeconds) {
    Engine::WebQuery query{.url = URL() + "payment/other/check/" + Engine::Url::Escape(hash),
                           .headers = Wire::Headers(),
                           .timeoutSeconds = kPaymentCheckTimeoutSeconds};
    const auto onReply = [hash](const Engine::WebReply& reply) {
        const auto check = reply.Succeeded() ? ReadReply<PaymentCheckResponse>(reply.text) : std::nullopt;
        if (check) Wire::Log(std::string("PAYMENT: ") + (check->result ? "True" : "False"));
        if (!check || !check->result) {
            ReguestGetForCheckPayment(hash, kPaymentRetrySeconds);
            return;
        }
        // The transfer is finished, so its id is dropped and a later StopPaymentCheck has nothing
        // to stop.
        paymentCheckCoroutine = 0;
        Wire::Say("SuccessPayment");
        InitPlayerRequest(false);
        ClientHost::Current().HideBusy();
    };
    // Each retry stores its own id, so a stop reaches the request now waiting or running. The
    // persistent owner lets the check outlive the menu object.
    paymentCheckCoroutine =
        ClientHost::Current().Send(std::move(query), onReply, TransferOwner::Persistent, delaySeconds);
}

void Requests::StopPaymentCheck() {
    if (paymentCheckCoroutine) ClientHost::Current().Stop(paymentCheckCoroutine);
    paymentCheckCoroutine = 0;
}

void Requests::SocialTelegram() {
    ClientHost::Current().ShowBusy();
    const auto onReply = [](const std::string& text) {
        // This record fits because it tolerates a `data` that is no text; only `result` is used.
        const auto reply = ReadReply<PromocodeFalseResponse>(text);
        if (!reply) return false;
        if (reply->result) {
            InitPlayerRequest(false);
        } else {
            Wire::Say("AwardReceived");
        }
        ClientHost::Current().HideBusy();
        return true;
    };
    Wire::Post("social/tg", WriteBody(VerifyInitBody{Wire::DeviceHash(), Wire::SessionId()}), onReply, {});
}

}  // namespace Wavebreak
