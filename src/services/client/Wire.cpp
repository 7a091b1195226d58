/*
 * Builds the backend's JSON POSTs, sends them through the current ClientHost and leads each
 * unsuccessful outcome into Fail. A transport error and a reply that the handler refuses are
 * logged differently but reported alike. The origin and the token are read from ServiceSettings
 * for each request, so a change applies from the next one.
 */
#include "services/client/Wire.h"

#include "services/ServiceSettings.h"
#include "services/client/Auth.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak::Wire {
namespace {

constexpr const char* kOk = "OK";

ClientHost& Host() {
    return ClientHost::Current();
}

}  // namespace

std::string ApiUrl(std::string_view endpoint) {
    return ServiceSettings::current.BackendOrigin + "/api/" + std::string(endpoint);
}

std::vector<std::string> Headers() {
    return {"Content-Type: application/json", "Authorization: " + ServiceSettings::current.ApiToken};
}

TransferId Post(std::string_view endpoint, std::string body, ReplyHandler handle, Failure failure) {
    Engine::WebQuery query{.url = ApiUrl(endpoint), .post = true, .body = std::move(body), .headers = Headers()};
    // The reply can come after Post has returned, so the callback owns the handler, the failure
    // and a copy of the name; the endpoint view may be dangling by then.
    const auto onReply = [handle = std::move(handle), failure = std::move(failure),
                          name = std::string(endpoint)](const Engine::WebReply& reply) {
        if (!reply.Succeeded()) {
            LogError("Error: " + reply.error);
        } else if (handle(reply.text)) {
            return;
        } else {
            LogError("Error: unusable reply from " + name);
        }
        // Both bad branches end here, while an accepted reply has already returned.
        Fail(failure);
    };
    return Host().Send(std::move(query), onReply, TransferOwner::Persistent, 0);
}

// The overlay goes first, then exactly one message is shown, then the caller's reaction runs
// whichever message it was. The operation's own message wins over the offer to repeat. With
// `repeat` set but a profile loaded, the player gets the plain "ServerError".
void Fail(const Failure& failure) {
    if (failure.hideBusy) Host().HideBusy();
    if (failure.message) {
        failure.message();
    } else if (failure.repeat && !PlayerUpdate::IsProfileLoaded()) {
        Host().ShowMessage(Translate("ServerError"), Translate("Repeat"), failure.repeat);
    } else {
        Say("ServerError");
    }
    if (failure.onFailure) failure.onFailure();
}

void Log(std::string_view line) {
    Host().Log(ClientLogLevel::Message, line);
}

void LogError(std::string_view line) {
    Host().Log(ClientLogLevel::Error, line);
}

std::string Translate(std::string_view key) {
    return Host().Translate(key);
}

void Say(std::string_view key) {
    Host().ShowMessage(Translate(key), kOk, {});
}

std::string DeviceHash() {
    return Auth::DeviceHash();
}

std::string SessionId() {
    return Auth::SessionId();
}

}  // namespace Wavebreak::Wire
