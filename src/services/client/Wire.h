#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/client/ClientHost.h"
#include "services/client/Records.h"

/// The shared steps of the backend operations: addresses, headers, sending and the one way a failure is reported.
namespace Wavebreak::Wire {

using Action = std::function<void()>;

/// How an operation that went wrong is reported.
struct Failure {
    bool hideBusy = true;  ///< The operation showed the overlay.
    Action repeat{};       ///< Sends the same operation again; offered while no profile is loaded.
    Action onFailure{};    ///< The caller's own reaction.
    Action message{};      ///< Shows the failure in place of "ServerError".
};

/// Reads a reply's text; false when it cannot be used, which counts as a failure of the operation.
using ReplyHandler = std::function<bool(const std::string& text)>;

std::string ApiUrl(std::string_view endpoint);
std::vector<std::string> Headers();

/// POSTs `body` to the endpoint on the persistent host.
TransferId Post(std::string_view endpoint, std::string body, ReplyHandler handle, Failure failure);

/// Logs and reports a failure as the operation's Failure says.
void Fail(const Failure& failure);

void Log(std::string_view line);
void LogError(std::string_view line);
std::string Translate(std::string_view key);
/// A message whose button only closes it.
void Say(std::string_view key);

/// The current identity, as every body carries it.
std::string DeviceHash();
std::string SessionId();

}  // namespace Wavebreak::Wire
