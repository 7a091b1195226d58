/*
 * Judges addresses by the pieces libcurl's own URL parser finds in them. A piece that cannot be
 * read comes back empty and matches no scheme or host, so a malformed address fails all three
 * checks.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace Engine::Url {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

/// Empty when the address is malformed or lacks that piece.
std::string Piece(const std::string& url, CURLUPart piece) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), piece, &text, 0) != CURLUE_OK) return {};
    return CurlText(text, curl_free).get();
}

}  // namespace

bool IsWebLink(const std::string& url) {
    const std::string scheme = Piece(url, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

bool IsLoopback(const std::string& url) {
    const std::string host = Piece(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return host == "localhost" || host == "[::1]";
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

bool IsConfidential(const std::string& url) {
    // IsLoopback looks at the host alone, so IsWebLink is needed to keep other schemes out.
    return Piece(url, CURLUPART_SCHEME) == "https" || (IsWebLink(url) && IsLoopback(url));
}

std::string Escape(std::string_view text) {
    // curl_easy_escape takes length 0 to mean "measure with strlen", and a string_view need not be
    // terminated.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace Engine::Url
