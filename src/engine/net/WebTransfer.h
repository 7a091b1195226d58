#pragma once

#include <curl/curl.h>

#include <array>

#include "engine/net/WebRequest.h"

namespace Engine {

/// The libcurl side of a WebRequest. Private to this folder.
struct WebTransfer {
    enum class Stage { Waiting, Running, Arrived, Done };

    explicit WebTransfer(WebQuery query);

    /// Completes the reply from libcurl's verdict.
    void Finish(CURLcode result);

    WebQuery query;
    WebReply reply;
    Stage stage = Stage::Waiting;
    std::array<char, CURL_ERROR_SIZE> errorText{};  ///< libcurl's detailed account of a failure.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Engine
