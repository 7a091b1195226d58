#include "engine/net/WebRequest.h"

#include "engine/net/WebTransfer.h"

namespace Engine {
namespace {

using Stage = WebTransfer::Stage;

constexpr int kPollMilliseconds = 100;

struct Traffic {
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<WebTransfer*> outgoing;  ///< In the order they were made.
    std::vector<WebTransfer*> arrived;   ///< In the order their replies came.

    void Start(WebTransfer& transfer) {
        if (transfer.stage != Stage::Waiting) return;
        transfer.stage = Stage::Running;
        curl_multi_add_handle(multi.get(), transfer.handle.get());
    }

    void Forget(WebTransfer& transfer) {
        if (transfer.stage == Stage::Running) curl_multi_remove_handle(multi.get(), transfer.handle.get());
        std::erase(outgoing, &transfer);
        std::erase(arrived, &transfer);
    }

    void Perform() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) Collect(*message);
    }

    /// By value, because removing its transfer frees libcurl's message.
    void Collect(CURLMsg message) {
        WebTransfer* transfer = nullptr;
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
        Forget(*transfer);
        transfer->Finish(message.data.result);
        arrived.push_back(transfer);
    }
};

Traffic& TheTraffic() {
    static Traffic traffic;
    return traffic;
}

}  // namespace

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
    for (WebTransfer* transfer : traffic.outgoing) traffic.Start(*transfer);
    if (!traffic.outgoing.empty()) traffic.Perform();
    if (traffic.arrived.empty()) return;
    traffic.arrived.front()->stage = Stage::Done;
    traffic.arrived.erase(traffic.arrived.begin());
}

bool Web::HasPending() {
    return !TheTraffic().outgoing.empty() || !TheTraffic().arrived.empty();
}

void Web::WaitForReplies() {
    Traffic& traffic = TheTraffic();
    while (!traffic.outgoing.empty()) {
        traffic.Start(*traffic.outgoing.front());
        curl_multi_poll(traffic.multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        traffic.Perform();
    }
}

}  // namespace Engine
