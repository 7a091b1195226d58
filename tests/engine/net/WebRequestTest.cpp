/*
 * Sends web requests to a loopback server and checks their replies, errors, order and cancelling.
 * A reply that has arrived is not visible at once: Web::Update(), or a frame of the runtime, hands
 * over one at a time, and only then does IsDone() turn true. Web::WaitForReplies() brings replies
 * in without handing them over, which lets tests look at the state in between. Pending requests
 * are tracked in one place behind Web, so several tests end by checking that nothing is left
 * there.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Time.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebSystem.h"
#include "engine/scene/Runtime.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;

/// Frames, as the game runs them, until `request` is done or the patience runs out.
bool UpdateUntilDone(const WebRequest& request) {
    // The deadline makes a lost reply fail the test instead of hanging it, and the steady clock is
    // immune to changes of the system time.
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!request.IsDone() && std::chrono::steady_clock::now() < end) {
        Web::Update();
        std::this_thread::sleep_for(1ms);
    }
    return request.IsDone();
}

// The reply is returned by value because the request dies with this function. When patience runs
// out the test is marked as failed but goes on with whatever the unfinished request holds.
WebReply Fetch(WebQuery query) {
    WebRequest request(std::move(query));
    EXPECT_TRUE(UpdateUntilDone(request)) << "no reply";
    return request.Reply();
}

class WebRequestTest : public testing::Test {
protected:
    std::string At(const std::string& path) const { return server.Origin() + path; }

    // GoogleTest builds a new fixture for each test, so each gets its own server with an empty
    // order and nothing released.
    LoopbackServer server;
};

TEST_F(WebRequestTest, GetBringsTheTextAndTheServersDate) {
    const WebReply reply = Fetch({.url = At("/text")});
    EXPECT_TRUE(reply.Succeeded()) << reply.error;
    EXPECT_EQ(reply.text, "hello");
    EXPECT_EQ(reply.date, LoopbackServer::kDate);
}

TEST_F(WebRequestTest, PostSendsItsBodyAndHeadersAsTheyAre) {
    // The escaped bytes lie outside ASCII, so any re-encoding on the way would show in the echo.
    const std::string body = "{\"name\":\"\xD0\x92\xD0\xBE\xD0\xBB\xD0\xBD\xD0\xB0\",\"amount\":-3}";
    const WebReply reply = Fetch({.url = At("/echo"),
                                  .post = true,
                                  .body = body,
                                  .headers = {"Content-Type: application/json", "Authorization: 0123abcd"}});
    EXPECT_TRUE(reply.Succeeded()) << reply.error;
    EXPECT_EQ(reply.text, body + "|0123abcd|application/json");
}

TEST_F(WebRequestTest, FailuresSayWhatWentWrong) {
    std::string closedOrigin;
    {
        // This server is gone at the end of the block, which leaves an origin whose port no longer
        // listens.
        const LoopbackServer gone;
        closedOrigin = gone.Origin();
    }
    struct Case {
        std::string url;
        std::string errorHas;
    };
    // The texts are fragments to search for in the error; "onnect" leaves out the first letter so
    // that its case does not matter.
    const Case cases[] = {
        {At("/status/404"), "HTTP 404"},
        {At("/status/500"), "HTTP 500"},
        {At("/big"), "writing"},  // refused part-way
        {closedOrigin + "/text", "onnect"},
        {"http://wavebreak.invalid/text", "http"},  // plain HTTP beyond this machine never leaves it
        {"not a link", ""},
    };
    for (const Case& each : cases) {
        const WebReply reply = Fetch({.url = each.url});
        EXPECT_FALSE(reply.Succeeded()) << each.url;
        EXPECT_NE(reply.error.find(each.errorHas), std::string::npos) << each.url << ": " << reply.error;
    }
}

TEST_F(WebRequestTest, UntrustedCertificatesAreRefused) {
    const TemporaryFolder folder;
    WriteSelfSignedCertificate(folder / "certificate.pem", folder / "key.pem");
    // The files must exist before this constructor loads them. The certificate is signed with its
    // own key, so no chain leads to an authority the client knows.
    const LoopbackServer secure(folder / "certificate.pem", folder / "key.pem");
    ASSERT_TRUE(secure.Origin().starts_with("https://"));

    const WebReply reply = Fetch({.url = secure.Origin() + "/text"});
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
}

TEST_F(WebRequestTest, ATimeOutEndsAStalledRequest) {
    const auto start = std::chrono::steady_clock::now();
    const WebReply reply = Fetch({.url = At("/held"), .timeoutSeconds = 1});
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_NE(reply.error.find("timed out"), std::string::npos) << reply.error;
    // The server itself would answer after ten seconds, so ending within five shows that the
    // client's one-second limit did the work.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(WebRequestTest, RepliesComeInTheOrderTheyArriveOneAFrame) {
    WebRequest held({.url = At("/held")});
    WebRequest quick({.url = At("/text")});
    // The held request was made first, yet the later one finishes: during normal frames a stalled
    // request does not block the others.
    ASSERT_TRUE(UpdateUntilDone(quick));
    EXPECT_FALSE(held.IsDone());
    EXPECT_TRUE(Web::HasPending());

    server.Release();
    ASSERT_TRUE(UpdateUntilDone(held));
    EXPECT_EQ(held.Reply().text, "held");
    EXPECT_FALSE(Web::HasPending());
}

TEST_F(WebRequestTest, WaitingRunsRequestsOneByOneInTheOrderMade) {
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int number = 0; number < 3; ++number)
        requests.push_back(std::make_unique<WebRequest>(WebQuery{.url = At("/order/" + std::to_string(number))}));

    Web::WaitForReplies();
    // The first answers late; run side by side, it would have been the last to finish.
    EXPECT_EQ(server.Order(), (std::vector<int>{0, 1, 2}));
    // All three replies are in but none is handed over, so they still count as pending.
    EXPECT_TRUE(Web::HasPending());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(requests[frame]->IsDone());
        Web::Update();
        // Each update completes exactly one request: after frame 0 only number 0 is done, after
        // frame 1 numbers 0 and 1.
        for (int number = 0; number < 3; ++number) EXPECT_EQ(requests[number]->IsDone(), number <= frame);
        EXPECT_EQ(requests[frame]->Reply().text, std::to_string(frame));
    }
    EXPECT_FALSE(Web::HasPending());
}

TEST_F(WebRequestTest, DestroyingARequestAbortsIt) {
    auto running = std::make_unique<WebRequest>(WebQuery{.url = At("/held")});
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (server.HeldStarted() == 0 && std::chrono::steady_clock::now() < end) Web::Update();
    // The handler is now waiting inside /held, so the reset below interrupts a transfer under way
    // and not one that has yet to start.
    ASSERT_EQ(server.HeldStarted(), 1);
    running.reset();
    EXPECT_FALSE(Web::HasPending());

    // One that has arrived but is not yet handed over leaves the queue too; the next in line still comes.
    auto arrived = std::make_unique<WebRequest>(WebQuery{.url = At("/text")});
    WebRequest next({.url = At("/order/1")});
    Web::WaitForReplies();
    arrived.reset();
    // A single update has to be enough. If the destroyed request had kept its place, this update
    // would be spent on it and the next one would still be waiting.
    Web::Update();
    EXPECT_TRUE(next.IsDone());
    EXPECT_EQ(next.Reply().text, "1");
    EXPECT_FALSE(Web::HasPending());
}

/// Notes, in the interface phase, whether the request was done by then.
struct UiProbe final : FrameSystem {
    explicit UiProbe(const WebRequest& request) : request(request) {}
    void RunPhase(FramePhase phase, float /*deltaTime*/) override {
        if (phase == FramePhase::Ui) doneInUi = request.IsDone();
    }
    // Held by reference, so the request must outlive the probe.
    const WebRequest& request;
    bool doneInUi = false;
};

TEST_F(WebRequestTest, TheFrameHandsRepliesOverBeforeTheInterfaceEvenWithTimeStopped) {
    Runtime runtime;
    const WebSystem web;
    Time::SetTimeScale(0);
    WebRequest request({.url = At("/text")});
    UiProbe probe(request);
    runtime.AddSystem(FramePhase::Ui, probe);

    Web::WaitForReplies();
    EXPECT_FALSE(request.IsDone());
    // The frame does the handing over here, as the test never calls Web::Update() itself. A
    // delivery after the Ui phase would finish the request but leave doneInUi false.
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(probe.doneInUi);
    EXPECT_EQ(request.Reply().text, "hello");
    // The probe is declared after the runtime and so is destroyed first; it has to be taken out
    // before that.
    runtime.RemoveSystem(probe);
}

}  // namespace
}  // namespace Engine
