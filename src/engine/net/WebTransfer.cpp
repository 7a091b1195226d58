/*
 * Sets up a libcurl easy handle from a WebQuery and turns its outcome into a WebReply. The handle
 * keeps raw pointers to the transfer's body, headers, reply, error buffer and the transfer itself,
 * so the object must stay at its address while the handle is in use. Append fills the text as
 * bytes come in, and Finish adds the error and date.
 */
#include "engine/net/WebTransfer.h"

#include <fmt/format.h>

#include "engine/net/Url.h"

namespace Engine {
namespace {

constexpr std::size_t kLargestReply = std::size_t{1} << 20;
constexpr long kConnectTimeoutSeconds = 15;

std::size_t Append(const char* bytes, std::size_t /*one*/, std::size_t count, void* reply) {
    std::string& text = static_cast<WebReply*>(reply)->text;
    // Taking fewer bytes than offered makes libcurl abort the transfer, so a reply over 1,048,576
    // bytes ends as an error, keeping the text gathered so far.
    if (text.size() + count > kLargestReply) return 0;
    text.append(bytes, count);
    return count;
}

void SetConnection(CURL* handle, const WebQuery& query) {
    curl_easy_setopt(handle, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Url::IsConfidential(query.url) ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Zero sets no overall limit, though the connect time-out still applies.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(query.timeoutSeconds));
    // A proxy from the environment would carry plain loopback traffic off the machine.
    if (Url::IsLoopback(query.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void SetBody(CURL* handle, const std::string& body) {
    // The explicit size lets the body hold zero bytes. libcurl does not copy the data, so it has
    // to be the member's body, not a temporary.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
}

std::string StatusError(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports CURLE_OK for a 404 too, so the status is checked here and gives "HTTP 404".
    return status >= 200 && status < 300 ? "" : fmt::format("HTTP {}", status);
}

/// The detailed account when libcurl wrote one, such as which address refused the connection.
std::string TransportError(CURLcode result, const char* detail) {
    return detail[0] != '\0' ? detail : curl_easy_strerror(result);
}

}  // namespace

WebTransfer::WebTransfer(WebQuery given) : query(std::move(given)) {
    SetConnection(handle.get(), query);
    if (query.post) SetBody(handle.get(), query.body);
    // curl_slist_append copies the text and returns the list's head, so ownership is released to
    // it and taken back each turn.
    for (const std::string& header : query.headers) headers.reset(curl_slist_append(headers.release(), header.c_str()));
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle.get(), CURLOPT_ERRORBUFFER, errorText.data());
    curl_easy_setopt(handle.get(), CURLOPT_PRIVATE, this);
}

void WebTransfer::Finish(CURLcode result) {
    reply.error = result == CURLE_OK ? StatusError(handle.get()) : TransportError(result, errorText.data());
    curl_header* date = nullptr;
    // A reply without the header leaves `date` empty; -1 asks for the last request made on the
    // handle.
    if (curl_easy_header(handle.get(), "date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK) reply.date = date->value;
    stage = Stage::Arrived;
}

}  // namespace Engine
