/*
 * Gives client tests a controlled world: a host that queues transfers instead of sending them, a
 * platform whose services record what is asked of them, and a fixture that installs the host and
 * the preferences. A request made by the client lands in the host's queue, and its reply handler
 * runs only when the test calls Answer or Drop, oldest first. The fixture's TearDown searches the
 * logs for the token and session id and resets the client's static state, so an override in a
 * derived fixture has to call it.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/standins/PlaceholderAdverts.h"
#include "services/ServiceSettings.h"
#include "services/client/ClientHost.h"
#include "services/client/MenuStartup.h"
#include "services/client/Requests.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {

/// Keeps what the client sends and shows, and answers its transfers when the test says so.
class RecordingHost : public ClientHost {
public:
    struct Transfer {
        TransferId id;
        Engine::WebQuery query;
        std::function<void(const Engine::WebReply&)> onReply;
        TransferOwner owner;
        float delaySeconds;
    };
    struct Message {
        std::string text, button;
        Action action;
    };

    TransferId Send(Engine::WebQuery query, std::function<void(const Engine::WebReply&)> onReply, TransferOwner owner,
                    float delaySeconds) override {
        // Ids are counted up from 1, so 0 is never given out and no id returns within a test.
        pending.push_back({++lastId, std::move(query), std::move(onReply), owner, delaySeconds});
        return lastId;
    }
    void Stop(TransferId id) override {
        // A stopped transfer leaves the queue and its handler never runs; an id that is not
        // pending changes nothing.
        std::erase_if(pending, [id](const Transfer& transfer) { return transfer.id == id; });
    }
    void Log(ClientLogLevel, std::string_view line) override { logs.emplace_back(line); }
    // A key comes back in square brackets, as "Video" becomes "[Video]", so a test can tell which
    // text was asked for without any language data.
    std::string Translate(std::string_view key) override {
        if (key == "SuccessGuestLogin") return "Guest now; Service later";
        return "[" + std::string(key) + "]";
    }
    void ShowMessage(const std::string& text, const std::string& button, Action action) override {
        messages.push_back({text, button, std::move(action)});
    }
    // Leaves a cancel action from an earlier overlay in place; only HideBusy clears it.
    void ShowBusy() override { busy = true; }
    using ClientHost::ShowBusyWithCancel;
    void ShowBusyWithCancel(Action forCancel, bool inRealTime) override {
        busy = true;
        cancelInRealTime = inRealTime;
        cancel = std::move(forCancel);
    }
    void OfferPaymentCancel() override { paymentCancelOffered = true; }
    // The cancel action goes with the overlay, so a test that wants to call it later must copy it
    // first. The real-time flag keeps its last value.
    void HideBusy() override {
        busy = false;
        cancel = {};
        paymentCancelOffered = false;
    }
    void StartAuth(bool isGuest) override { signInWindows.push_back(isGuest); }
    void EnableAuthWindow() override { ++windowsShownAgain; }
    void RefreshMenu() override { ++menuRefreshes; }
    void Quit() override { quit = true; }

    /// The oldest transfer; fails the test when there is none.
    Transfer Take() {
        EXPECT_FALSE(pending.empty());
        // The check above has already failed the test but does not end it, so an empty transfer is
        // returned instead of reading the front of an empty queue.
        if (pending.empty()) return {};
        Transfer transfer = std::move(pending.front());
        pending.pop_front();
        return transfer;
    }
    /// Answers the oldest transfer, which must go to `path`.
    void Answer(const std::string& path, const std::string& text, const std::string& date = "") {
        // The transfer has left the queue before its handler runs, so the handler may send or stop
        // others. A wrong path fails the test, yet the handler is still called.
        Transfer transfer = Take();
        EXPECT_TRUE(transfer.query.url.ends_with(path)) << transfer.query.url << " is not " << path;
        if (transfer.onReply) transfer.onReply({.text = text, .date = date});
    }
    // Ends the oldest transfer as a lost connection: the reply carries an error and no text.
    void Drop(const std::string& path, const std::string& error = "Couldn't connect to server") {
        Transfer transfer = Take();
        EXPECT_TRUE(transfer.query.url.ends_with(path)) << transfer.query.url << " is not " << path;
        if (transfer.onReply) transfer.onReply({.error = error});
    }
    std::string LastText() const { return messages.empty() ? "" : messages.back().text; }

    std::deque<Transfer> pending;
    std::vector<std::string> logs;
    std::vector<Message> messages;
    // One entry for each StartAuth call, holding its guest flag.
    std::vector<bool> signInWindows;
    Action cancel;
    bool busy = false;
    bool cancelInRealTime = false;
    bool paymentCancelOffered = false;
    int windowsShownAgain = 0;
    int menuRefreshes = 0;
    bool quit = false;
    TransferId lastId = 0;
};

class RecordingAnalytics final : public Analytics {
public:
    void LogEvent(const std::string& name, const std::string& value) override { events.emplace_back(name, value); }
    void LogEvent(const std::string& name, double value) override {
        // The fraction is cut off, so 2.9 is recorded as "2". Both overloads fill the same list,
        // which keeps the events in the order they were logged.
        events.emplace_back(name, std::to_string(static_cast<long long>(value)));
    }
    std::vector<std::pair<std::string, std::string>> events;
};

class RecordingBrowser final : public Browser {
public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

/// Answers the next sign-in as told.
class ScriptedSignIn final : public SignInProvider {
public:
    void Configure(const std::string& clientId) override { configuredFor.push_back(clientId); }
    // Only the latest callback is kept; a second sign-in before Finish replaces the first.
    void SignIn(std::function<void(const SignInResult&)> done) override { waiting = std::move(done); }
    // The callback is taken out before it is called, so it may start another sign-in without
    // having it wiped afterwards. Calling this with no sign-in waiting throws
    // std::bad_function_call.
    void Finish(SignInResult result) { std::exchange(waiting, {})(result); }

    std::vector<std::string> configuredFor;
    std::function<void(const SignInResult&)> waiting;
};

// Reports each permission as missing, so a component that checks first goes on to ask, and the
// request is recorded without an answer.
class NoPush final : public PushMessaging {
public:
    bool HasPermission(const std::string&) const override { return false; }
    void RequestPermission(const std::string& permission) override { requested.push_back(permission); }
    std::vector<std::string> requested;
};

// Hands out its own members by reference, so what a test sets or reads on them is what the client
// works with.
class TestPlatform final : public PlatformServices {
public:
    Adverts& GetAdverts() override { return adverts; }
    Analytics& GetAnalytics() override { return analytics; }
    Browser& GetBrowser() override { return browser; }
    PushMessaging& GetPush() override { return push; }
    SignInProvider& GetGoogleSignIn() override { return google; }
    SignInProvider& GetAppleSignIn() override { return apple; }

    PlaceholderAdverts adverts;
    RecordingAnalytics analytics;
    RecordingBrowser browser;
    NoPush push;
    ScriptedSignIn google, apple;
};

/// A fresh process with a stored identity, talking to a backend that answers only when the test does.
class ClientFixture : public testing::Test {
protected:
    using Json = nlohmann::json;

    static constexpr const char* kToken = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    // The five numbers all differ, 2, 3, 4, 5 and 600, so a field filled from the wrong key shows
    // up in a test.
    static constexpr const char* kProfile =
        R"({"result":true,"data":{"player":{"LVL_HEALTH":2,"LVL_DAMAGE":3,"LVL_GAME":4,"CURRENT_EXP":5,)"
        R"("MONEY":600,"HAVE_GUN":"0,2","HAVE_SKIN":"0,1","isGuest":false,"isHavePass":true}}})";

    void SetUp() override {
        InstallPreferences(&preferences);
        ClientHost::Install(&host);
        ServiceSettings::current.BackendOrigin = "https://backend.test";
        ServiceSettings::current.ApiToken = kToken;
        ServiceSettings::current.AdsAppKey = "ads-key";
        ServiceSettings::current.GoogleWebClientId = "google-client";
        Device::current = {};
        // The identity is written straight into the store; filling it in later keeps values that
        // are already there, so tests know both in advance.
        preferences.SetString("DEVICE_HASH", "device-hash");
        preferences.SetString("SESSION_ID", "session-secret");
    }
    void TearDown() override {
        // Runs after each test built on this fixture, so a secret written to the client's log
        // fails whichever test caused it.
        for (const std::string& line : host.logs) {
            EXPECT_EQ(line.find("session-secret"), std::string::npos) << line;
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        }
        // The installed pointers lead to members that are about to be destroyed, and the static
        // state below would otherwise carry over into the next test.
        ClientHost::Install(nullptr);
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Requests::ResetProcess();
        MenuStartup::ResetProcess();
    }

    /// The body of the oldest transfer, which stays pending.
    Json SentBody() const { return Json::parse(host.pending.front().query.body); }

    // Call it with no other transfer pending, because Answer takes the oldest one and would give
    // this profile to the wrong request.
    void LoadProfile() {
        Requests::InitPlayerRequest(false);
        host.Answer("/api/initPlayer", kProfile);
    }

    MemoryPreferences preferences;
    RecordingHost host;
    TestPlatform platform;
};

}  // namespace Wavebreak
