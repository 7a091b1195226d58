/*
 * Drives the HTTP exchanges through one process-wide libcurl multi handle. A transfer waits in
 * `outgoing`, is Running once the multi handle has it, moves to `arrived` when libcurl reports its
 * end, and becomes Done when Web::Update hands it over. The lists hold plain pointers to transfers
 * that their WebRequests own, so a request takes itself out before it dies. Nothing here is
 * locked.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebTransfer.h"

namespace Engine {
namespace {

using Stage = WebTransfer::Stage;

constexpr int kPollMilliseconds = 100;

/// libcurl's process-wide set-up, done before the first handle and undone after the last.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

struct Traffic {
    // Declared before `multi`, so the global set-up precedes curl_multi_init and the global
    // clean-up follows curl_multi_cleanup.
    CurlLibrary library;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<WebTransfer*> outgoing;  ///< Waiting or running, in the order they were made.
    std::vector<WebTransfer*> arrived;   ///< In the order their replies came.

    // Does nothing past the Waiting stage, so it may be called repeatedly. A transfer that cannot
    // be added arrives at once with an error.
    void Start(WebTransfer& transfer) {
        if (transfer.stage != Stage::Waiting) return;
        if (curl_multi_add_handle(multi.get(), transfer.handle.get()) != CURLM_OK)
            return Arrive(transfer, CURLE_FAILED_INIT);
        transfer.stage = Stage::Running;
    }

    void StartAll() {
        // Arrive shortens the list when a transfer cannot start, so no iterator is kept across it.
        for (std::size_t next = 0; next < outgoing.size();) {
            WebTransfer* transfer = outgoing[next];
            Start(*transfer);
            // If the second of three fails, the third slides into index 1, so `next` has to stay
            // there.
            if (transfer->stage != Stage::Arrived) ++next;
        }
    }

    void Forget(WebTransfer& transfer) {
        if (transfer.stage == Stage::Running) curl_multi_remove_handle(multi.get(), transfer.handle.get());
        std::erase(outgoing, &transfer);
        std::erase(arrived, &transfer);
    }

    // Forget must come before Finish: it detaches the handle only while the stage is Running, and
    // Finish changes the stage.
    void Arrive(WebTransfer& transfer, CURLcode result) {
        Forget(transfer);
        transfer.Finish(result);
        arrived.push_back(&transfer);
    }

    void Perform() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) Collect(*message);
    }

    /// By value, because removing its transfer frees libcurl's message.
    void Collect(CURLMsg message) {
        if (message.msg != CURLMSG_DONE) return;
        WebTransfer* transfer = nullptr;
        // The private pointer is the WebTransfer itself, stored by its constructor.
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
        Arrive(*transfer, message.data.result);
    }
};

Traffic& TheTraffic() {
    static Traffic traffic;
    return traffic;
}

}  // namespace

// Only queues the transfer; nothing is sent until Web::Update or Web::WaitForReplies runs.
WebRequest::WebRequest(WebQuery query) : transfer(std::make_unique<WebTransfer>(std::move(query))) {
    TheTraffic().outgoing.push_back(transfer.get());
}

WebRequest::~WebRequest() {
    TheTraffic().Forget(*transfer);
}

bool WebRequest::IsDone() const {
    return transfer->stage == Stage::Done;
}

const WebReply& WebRequest::Reply() const {
    return transfer->reply;
}

void Web::Update() {
    Traffic& traffic = TheTraffic();
    traffic.StartAll();
    if (!traffic.outgoing.empty()) traffic.Perform();
    if (traffic.arrived.empty()) return;
    // Three replies collected by one Perform thus become done over three calls. Once erased, the
    // transfer is in neither list.
    traffic.arrived.front()->stage = Stage::Done;
    traffic.arrived.erase(traffic.arrived.begin());
}

bool Web::HasPending() {
    return !TheTraffic().outgoing.empty() || !TheTraffic().arrived.empty();
}

void Web::WaitForReplies() {
    Traffic& traffic = TheTraffic();
    while (!traffic.outgoing.empty()) {
        WebTransfer& first = *traffic.outgoing.front();
        traffic.Start(first);
        // A failed start has already left `outgoing`, so the loop goes on with a new front.
        // Replies stay in `arrived` until Update hands them over.
        if (first.stage != Stage::Running) continue;
        curl_multi_poll(traffic.multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        traffic.Perform();
    }
}

}  // namespace Engine
