#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WebQuery {
    std::string url{};
    bool post = false;
    std::string body{};                  ///< Sent as it is.
    std::vector<std::string> headers{};  ///< Each as "Name: value".
    int timeoutSeconds = 0;              ///< Real time; 0 waits as long as the transport does.
};

struct WebReply {
    std::string error;  ///< Empty exactly when the transfer succeeded with a 2xx status; else libcurl's account.
    std::string text;
    std::string date;  ///< The "Date" header.

    bool Succeeded() const { return error.empty(); }
};

struct WebTransfer;

/// One HTTP exchange that never blocks the frame; destroying it aborts the exchange. Certificates are checked,
/// redirects are not followed, and plain HTTP fails unless it stays on this machine. Main thread only; every request
/// ends before the program does.
class WebRequest {
public:
    explicit WebRequest(WebQuery query);
    ~WebRequest();

    bool IsDone() const;

    /// Meaningful once the request is done.
    const WebReply& Reply() const;

private:
    std::unique_ptr<WebTransfer> transfer;
};

namespace Web {

/// Moves every request along without blocking; `WebSystem` calls it once a frame. At most one request becomes done
/// per call, so that whoever watches them sees the replies in the order of their arrival.
void Update();

/// Whether any request is not done yet.
bool HasPending();

/// Blocks until the reply to every request has arrived, running them one by one in the order they were made.
/// Called before each frame, it makes a run independent of the network's timing: replies then arrive in the order
/// of their requests, one a frame. A request without a time-out waits as long as the transport does.
void WaitForReplies();

}  // namespace Web
}  // namespace Engine
