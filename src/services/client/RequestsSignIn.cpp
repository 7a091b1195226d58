/*
 * Checks a stored session and signs the player in as a guest or with a Google or Apple token. The
 * three sign-ins share OnSignedIn, which stores the session identifier, loads the profile and
 * greets the player, or shows the refusal. VerifySessionRequest loads the profile when the session
 * holds and otherwise opens the sign-in. A refusal is a handled reply, while an unreadable one
 * goes to the failure handling of Wire::Post.
 */
#include "platform/Device.h"
#include "services/client/Auth.h"
#include "services/client/Requests.h"
#include "services/client/Wire.h"

namespace Wavebreak {
namespace {

enum class Provider { Guest, Google, Apple };

const char* ResultText(bool result) {
    return result ? "True" : "False";
}

// Callers deal with Guest before they get here, since anything but Google is named "Apple".
const char* ProviderName(Provider provider) {
    return provider == Provider::Google ? "Google" : "Apple";
}

const char* LogTag(Provider provider) {
    switch (provider) {
        case Provider::Guest: return " |Guest| ";
        case Provider::Google: return " |Google| ";
        case Provider::Apple: break;
    }
    return " |Apple| ";
}

/// The guest's message names the platform's own account, which the player may sign in with later.
std::string GuestWelcome() {
    std::string text = Wire::Translate("SuccessGuestLogin");
    const std::string service = Device::IsIPhone() ? "Apple" : "Google";
    for (std::size_t at = text.find("Service"); at != std::string::npos; at = text.find("Service", at)) {
        text.replace(at, std::string_view("Service").size(), service);
        // The search resumes behind the inserted name, so replaced text is not scanned again.
        at += service.size();
    }
    return text;
}

void Welcome(Provider provider) {
    ClientHost& host = ClientHost::Current();
    if (provider == Provider::Guest) {
        host.ShowMessage(GuestWelcome(), "OK", {});
    } else {
        // The name follows the translation directly, so a space between them has to be part of the
        // translated text.
        host.ShowMessage(Wire::Translate("SuccessServiceLogin") + ProviderName(provider) + "!", "OK", {});
    }
}

void Refused(Provider provider) {
    ClientHost& host = ClientHost::Current();
    if (provider == Provider::Guest) {
        host.ShowMessage(Wire::Translate("ServerError"), Wire::Translate("Repeat"), Requests::AuthGuestRequest);
    } else {
        // A refused token is not sent again; the button leads to the guest sign-in instead.
        host.ShowMessage(Wire::Translate("ErrorServiceLogin") + ProviderName(provider), Wire::Translate("GuestLogin"),
                         Requests::AuthGuestRequest);
    }
}

/// The reply to a sign-in of any kind. The session identifier goes to the store and never to the log.
bool OnSignedIn(Provider provider, const std::string& text) {
    const auto reply = ReadReply<VerifyAuthResponse>(text);
    // Success without an identifier is useless, as later requests carry it, so it counts as a
    // failed reply.
    if (!reply || (reply->result && reply->data.session.id.empty())) return false;
    Wire::Log(std::string(ResultText(reply->result)) + LogTag(provider));
    if (reply->result) {
        // The identifier is stored first because InitPlayerRequest builds its body, with the
        // session identifier in it, as soon as it is called.
        Auth::SetSessionId(reply->data.session.id);
        Requests::InitPlayerRequest(false);
        Welcome(provider);
    } else {
        Refused(provider);
    }
    ClientHost::Current().HideBusy();
    return true;
}

void SignInWithToken(Provider provider, const std::string& token) {
    ClientHost& host = ClientHost::Current();
    const char* endpoint = provider == Provider::Google ? "auth/google" : "auth/apple";
    // The repeat goes through the public request, so a second try also gets a new transfer and its
    // own cancel button.
    Wire::Failure failure{.repeat = [provider, token] {
        provider == Provider::Google ? Requests::AuthGoogleRequest(token) : Requests::AuthAppleRequest(token);
    }};
    // Google has its own failure message, whose button starts the guest sign-in; for Apple
    // `message` stays unset.
    if (provider == Provider::Google) {
        failure.message = [] {
            ClientHost::Current().ShowMessage(Wire::Translate("ErrorGoogleLogin"), Wire::Translate("GuestLogin"),
                                              Requests::AuthGuestRequest);
        };
    }
    const TransferId transfer = Wire::Post(
        endpoint, WriteBody(AuthBody{Wire::DeviceHash(), token}),
        [provider](const std::string& text) { return OnSignedIn(provider, text); }, failure);
    // The overlay comes after the post because its cancel button needs the transfer id. The reply
    // cannot overtake it, as replies are handled on a later frame.
    host.ShowBusyWithCancel([transfer] {
        ClientHost::Current().Stop(transfer);
        ClientHost::Current().EnableAuthWindow();
    });
}

}  // namespace

void Requests::VerifySessionRequest() {
    ClientHost::Current().ShowBusy();
    const auto onReply = [](const std::string& text) {
        const auto reply = ReadReply<VerifyAuthResponse>(text);
        if (!reply) return false;
        Wire::Log(std::string("Verify result: ") + ResultText(reply->result));
        if (reply->result) {
            InitPlayerRequest(true);
        } else {
            // A session that no longer holds is an expected answer, so the player gets the sign-in
            // and no error message.
            ClientHost::Current().StartAuth(false);
        }
        ClientHost::Current().HideBusy();
        return true;
    };
    Wire::Post("verifySession", WriteBody(VerifyInitBody{Wire::DeviceHash(), Wire::SessionId()}), onReply,
               {.repeat = VerifySessionRequest});
}

// A guest is identified by the device hash alone, so no token is needed.
void Requests::AuthGuestRequest() {
    ClientHost::Current().ShowBusy();
    Wire::Post("auth/guest", WriteBody(GuestAuthBody{Wire::DeviceHash()}),
               [](const std::string& text) { return OnSignedIn(Provider::Guest, text); }, {.repeat = AuthGuestRequest});
}

void Requests::AuthGoogleRequest(const std::string& token) {
    SignInWithToken(Provider::Google, token);
}

void Requests::AuthAppleRequest(const std::string& token) {
    SignInWithToken(Provider::Apple, token);
}

}  // namespace Wavebreak
