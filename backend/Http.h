#pragma once

#include <functional>
#include <string>

namespace Wavebreak::Backend {

enum Status : int {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,
    kNotFound = 404,
    kLengthRequired = 411,
    kInternalError = 500,
};

/// What the API needs to know of an HTTP request.
struct Call {
    std::string method{};
    std::string path{};  ///< Percent-decoded.
    std::string authorization{};
    std::string body{};
    std::string origin{};  ///< Scheme and host under which the caller reached the server.
};

struct Reply {
    int status = kOk;
    std::string body{};
    std::string contentType = "application/json";
    std::string date{};  ///< The "Date" header; none when empty.
};

using Handler = std::function<Reply(const Call&)>;

}  // namespace Wavebreak::Backend
