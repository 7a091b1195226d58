/*
 * Covers the requests of the client and what their replies do to the profile, the overlay and the
 * messages. A call queues a transfer in the recording host, the test answers or drops it, and a
 * chain such as sign-in followed by profile goes on from inside the reply. Profile values live in
 * static fields of PlayerUpdate and change only when a reply reads completely. A request that
 * raises the overlay has to lower it again however it ends, unless a follow-up is still waiting.
 */
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "services/client/Auth.h"
#include "services/client/Wire.h"
#include "support/Mutator.h"

namespace Wavebreak {
namespace {

using RequestsTest = ClientFixture;

TEST_F(RequestsTest, AChangeIsPostedWithTheExactBodyAndHeaders) {
    Requests::ChangeParam("MONEY", -50);
    ASSERT_EQ(host.pending.size(), 1u);
    // This refers to the waiting transfer, so it is valid only until that transfer is answered or
    // removed.
    const auto& query = host.pending.front().query;
    EXPECT_EQ(query.url, "https://backend.test/api/changePlayerParam");
    EXPECT_TRUE(query.post);
    EXPECT_EQ(query.body, R"({"deviceHash":"device-hash","sessionID":"session-secret","key":"MONEY","amount":-50})");
    // The whole list is compared, so an additional header or another order fails as well.
    EXPECT_EQ(query.headers,
              (std::vector<std::string>{"Content-Type: application/json", std::string("Authorization: ") + kToken}));
    EXPECT_EQ(query.timeoutSeconds, 0);
    EXPECT_EQ(host.pending.front().owner, TransferOwner::Persistent);
    // The call leaves out the argument that asks for the overlay. The changes below that pass true
    // do raise it.
    EXPECT_FALSE(host.busy);
}

TEST_F(RequestsTest, AStoredSessionThatHoldsLoadsTheProfileAndOneThatDoesNotOpensTheSignIn) {
    Requests::VerifySessionRequest();
    EXPECT_TRUE(host.busy);
    // A refused session is no error to the player: the sign-in opens, no message is needed and no
    // profile is requested.
    host.Answer("/api/verifySession", R"({"result":false,"data":"ServerError"})");
    EXPECT_EQ(host.signInWindows, std::vector<bool>{false});
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.pending.empty());

    Requests::VerifySessionRequest();
    // Only a confirmed session leads to the profile request, which has to be waiting by the time
    // the next line answers it.
    host.Answer("/api/verifySession", R"({"result":true,"data":{"session":{"id":"session-secret"}}})");
    host.Answer("/api/initPlayer", kProfile);
    EXPECT_EQ(PlayerUpdate::Money, 600);
    EXPECT_EQ(PlayerUpdate::HaveGun, "0,2");
    EXPECT_TRUE(PlayerUpdate::IsHavePass);
    EXPECT_EQ(host.menuRefreshes, 1);
    EXPECT_EQ(host.logs, (std::vector<std::string>{"Verify result: False", "Verify result: True"}));
}

TEST_F(RequestsTest, OnlyAGuestWhoseStoredSessionWasVerifiedIsOfferedTheSignIn) {
    std::string guest = kProfile;
    // The 15 characters are the quoted name (9), the colon (1) and false (5). If the profile text
    // did not contain them, find would return npos and replace would throw.
    guest.replace(guest.find("\"isGuest\":false"), 15, "\"isGuest\":true");
    // True says that a stored session was verified just before. The window then opens with true,
    // whereas a failed session opens it with false.
    Requests::InitPlayerRequest(true);
    host.Answer("/api/initPlayer", guest);
    EXPECT_EQ(host.signInWindows, std::vector<bool>{true});
    Requests::InitPlayerRequest(false);
    host.Answer("/api/initPlayer", guest);
    // The list still has its single entry, so a guest who has just signed in is not asked again.
    EXPECT_EQ(host.signInWindows, std::vector<bool>{true});
}

TEST_F(RequestsTest, AGuestSignInKeepsTheSessionOutOfTheLogAndNamesThePlatformsAccount) {
    preferences.SetString("SESSION_ID", "");
    Requests::AuthGuestRequest();
    // Parsed values are compared, so the order of the fields plays no part here.
    EXPECT_EQ(SentBody(), Json::parse(R"({"deviceHash":"device-hash"})"));
    host.Answer("/api/auth/guest", R"({"result":true,"data":{"session":{"id":"session-secret"}}})");
    EXPECT_EQ(Auth::SessionId(), "session-secret");
    EXPECT_EQ(host.LastText(), "Guest now; Google later");
    // The line ends after the kind of account. The session from the reply must not be added to it.
    EXPECT_EQ(host.logs.back(), "True |Guest| ");
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/api/initPlayer");

    Device::current.platform = Platform::IPhone;
    Requests::AuthGuestRequest();
    // Takes away the profile request left by the first sign-in, so that the second one is next in
    // the queue.
    host.Take();
    host.Answer("/api/auth/guest", R"({"result":true,"data":{"session":{"id":"session-secret"}}})");
    EXPECT_EQ(host.LastText(), "Guest now; Apple later");
}

TEST_F(RequestsTest, RefusedSignInsOfferAnotherWay) {
    Requests::AuthGuestRequest();
    host.Answer("/api/auth/guest", R"({"result":false,"data":"ServerError"})");
    EXPECT_EQ(host.messages.back().text, "[ServerError]");
    EXPECT_EQ(host.messages.back().button, "[Repeat]");
    // Repeat sends the same guest sign-in again. It is taken out afterwards so that the Apple
    // request is the only one waiting.
    host.messages.back().action();
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/api/auth/guest");
    host.Take();

    Requests::AuthAppleRequest("apple-token");
    EXPECT_EQ(SentBody(), Json::parse(R"({"deviceHash":"device-hash","token":"apple-token"})"));
    host.Answer("/api/auth/apple", R"({"result":false,"data":"ServerError"})");
    EXPECT_EQ(host.messages.back().text, "[ErrorServiceLogin]Apple");
    EXPECT_EQ(host.messages.back().button, "[GuestLogin]");
    // A refused sign-in leaves the stored session as it was.
    EXPECT_EQ(Auth::SessionId(), "session-secret");
    EXPECT_FALSE(host.busy);
}

TEST_F(RequestsTest, ADroppedGoogleSignInHidesTheOverlayAndOffersTheGuest) {
    Requests::AuthGoogleRequest("google-token");
    EXPECT_TRUE(host.busy);
    host.Drop("/api/auth/google");
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.messages.back().text, "[ErrorGoogleLogin]");
    // The message offers the guest account instead of another try with Google, so its button must
    // queue the guest request.
    host.messages.back().action();
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/api/auth/guest");
    EXPECT_EQ(host.logs.front(), "Error: Couldn't connect to server");
}

TEST_F(RequestsTest, CancellingAPlatformSignInStopsItAndShowsTheSignInWindowAgain) {
    Requests::AuthGoogleRequest("google-token");
    ASSERT_TRUE(host.cancel);
    // Cancelling removes the transfer from the queue, so a late reply cannot sign the player in
    // after the window has come back.
    host.cancel();
    EXPECT_TRUE(host.pending.empty());
    EXPECT_EQ(host.windowsShownAgain, 1);
}

TEST_F(RequestsTest, AFailedRequestHidesTheOverlayAndOffersRepeatUntilAProfileIsLoaded) {
    bool failed = false;
    // The failure callback runs in addition to the message, so a caller can undo its own state
    // while the player is offered the repeat.
    Requests::InitPlayerRequest(false, [&] { failed = true; });
    host.Drop("/api/initPlayer", "HTTP 500");
    EXPECT_TRUE(failed);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.messages.back().button, "[Repeat]");
    host.messages.back().action();
    host.Answer("/api/initPlayer", kProfile);
    EXPECT_TRUE(PlayerUpdate::IsProfileLoaded());

    // With a profile loaded the game can go on without this reply, so the message has a plain OK
    // where it offered Repeat before.
    Requests::CheckMoney([] {});
    host.Drop("/api/getPlayerParam");
    EXPECT_EQ(host.messages.back().text, "[ServerError]");
    EXPECT_EQ(host.messages.back().button, "OK");
}

TEST_F(RequestsTest, RefusedOrUnreadableRepliesChangeNothingAndRunNoAction) {
    LoadProfile();
    // Loading the profile refreshes the menu too, so the count is taken afterwards and must stay
    // the same to the end.
    const int refreshes = host.menuRefreshes;
    int actions = 0, failures = 0;
    const auto action = [&] { ++actions; };
    const auto failure = [&] { ++failures; };
    // Each text has to be unusable for all five requests in the loop. The value "lots", for
    // example, is neither a number for MONEY nor a list for HAVE_GUN.
    const char* unusable[] = {
        R"({"result":false,"data":"ServerError"})",
        R"({"result":true,"data":{"key":"MONEY","old_value":"600","new_value":"lots"}})",
        R"({"result":true,"data":{"key":"MONEY","old_value":"600"}})",
        R"({"result":true,"data":{"player":{}}})",
        "<html>Bad gateway</html>",
        "",
    };
    for (const char* reply : unusable) {
        Requests::InitPlayerRequest(false, failure);
        host.Answer("/api/initPlayer", reply);
        Requests::CheckMoney(action, failure);
        host.Answer("/api/getPlayerParam", reply);
        Requests::ChangeParam("MONEY", -100, action, true, failure);
        host.Answer("/api/changePlayerParam", reply);
        // This change passes false for the overlay, the others true. Either way the overlay must
        // be down at the end of the round.
        Requests::ChangeParam("LVL_GAME", 1, action, false, failure);
        host.Answer("/api/changePlayerParam", reply);
        Requests::ChangeParam("HAVE_GUN", 3, action, true, failure);
        host.Answer("/api/changePlayerParam", reply);
        EXPECT_FALSE(host.busy) << reply;
    }
    Requests::ChangeParam("HAVE_SKIN", 3, action, true, failure);
    // The comma at the end leaves an empty entry, so the list is refused and the skins stay at
    // 0,1.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"0,1,"}})");
    EXPECT_EQ(actions, 0);
    // Six replies for five requests each make 30 failures, and the broken skin list makes 31. Each
    // request therefore reports its failure exactly once.
    EXPECT_EQ(failures, 5 * static_cast<int>(std::size(unusable)) + 1);
    EXPECT_EQ(PlayerUpdate::HaveSkins, "0,1");
    EXPECT_EQ(PlayerUpdate::Money, 600);
    EXPECT_EQ(PlayerUpdate::GameLvl, 4);
    EXPECT_EQ(PlayerUpdate::HaveGun, "0,2");
    EXPECT_EQ(host.menuRefreshes, refreshes);
    EXPECT_EQ(host.messages.back().text, "[ServerError]");
    EXPECT_TRUE(platform.analytics.events.empty());
}

TEST_F(RequestsTest, AChangedValueGoesToTheRequestsKeyAndIsReported) {
    LoadProfile();
    bool done = false;
    Requests::ChangeParam(
        "MONEY", -100, [&] { done = true; }, true);
    EXPECT_TRUE(host.busy);
    // The reply names LVL_GAME although MONEY was requested. The value goes by the request, so the
    // money becomes 500 and the level stays at 4.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"key":"LVL_GAME","new_value":"500"}})");
    EXPECT_TRUE(done);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(PlayerUpdate::Money, 500);
    EXPECT_EQ(PlayerUpdate::GameLvl, 4);

    Requests::ChangeParam("HAVE_GUN", 5);
    // The backend returns the complete new list and it replaces the old one; the client does not
    // append the 5 itself.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"key":"HAVE_GUN","new_value":"0,2,5"}})");
    Requests::ChangeParam("LVL_HEALTH", 1);
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"key":"LVL_HEALTH","new_value":"3"}})");
    Requests::ChangeParam("HAVE_PASS", 1);
    // The profile came with the pass, so the text 0 has to clear the flag.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"key":"HAVE_PASS","new_value":"0"}})");
    EXPECT_EQ(PlayerUpdate::HaveGun, "0,2,5");
    EXPECT_EQ(PlayerUpdate::HealthLvl, 3);
    EXPECT_FALSE(PlayerUpdate::IsHavePass);
    using Event = std::pair<std::string, std::string>;
    // Guns and health level are reported with their new values. The changes of the money and the
    // pass leave no event.
    EXPECT_EQ(platform.analytics.events, (std::vector<Event>{{"have_guns", "0,2,5"}, {"health_lvl", "3"}}));
}

TEST_F(RequestsTest, TheChipsAreRefreshedBeforeThePurchaseGoesOn) {
    LoadProfile();
    // -1 cannot come from the reply, so it would show that the callback had not run. The callback
    // reads 900 only if the money is stored before it is called.
    int seenMoney = -1;
    Requests::CheckMoney([&] { seenMoney = PlayerUpdate::Money; });
    EXPECT_EQ(SentBody()["key"], "MONEY");
    host.Answer("/api/getPlayerParam", R"({"result":true,"data":{"key":"MONEY","value":"900"}})");
    EXPECT_EQ(seenMoney, 900);
    EXPECT_FALSE(host.busy);
}

TEST_F(RequestsTest, APurchaseChargesFirstAndPaysBackWhatItCouldNotGrant) {
    LoadProfile();
    int granted = 0, failed = 0;
    const Requests::Order order{
        .price = 100, .key = "HAVE_SKIN", .amount = 3, .onGranted = [&] { ++granted; }, .onFailure = [&] { ++failed; }};
    Requests::Purchase(order);
    // The second purchase comes while the first is under way and is dropped, or the player would
    // be charged twice.
    Requests::Purchase(order);
    EXPECT_EQ(host.pending.size(), 1u);
    EXPECT_EQ(SentBody()["amount"], -100);
    // The charge must succeed before the item is requested: 600 - 100 = 500, and only then does
    // the request for HAVE_SKIN follow.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"500"}})");
    EXPECT_EQ(SentBody()["key"], "HAVE_SKIN");
    host.Answer("/api/changePlayerParam", R"({"result":false,"data":"ServerError"})");
    // The failure is reported as soon as the item is refused, before the refund below has been
    // answered.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(SentBody(), Json::parse(R"({"deviceHash":"device-hash","sessionID":"session-secret","key":"MONEY",
        "amount":100})"));
    // The refund is an ordinary change of +100 and restores the balance: 500 + 100 = 600.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"600"}})");
    EXPECT_EQ(PlayerUpdate::Money, 600);

    // The same order goes through now, so a finished refund must also end the state that blocks a
    // second purchase.
    Requests::Purchase(order);
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"500"}})");
    // Charged, the overlay stays up until the item has come.
    EXPECT_TRUE(host.busy);
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"0,1,3"}})");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(PlayerUpdate::HaveSkins, "0,1,3");
    EXPECT_FALSE(host.busy);
}

TEST_F(RequestsTest, APromoCodeReadsItsGrantOrItsReason) {
    LoadProfile();
    int chips = 0;
    std::string reason;
    const auto granted = [&](int amount) { chips = amount; };
    const auto refused = [&](const std::string& key) { reason = key; };
    Requests::ApplyPromocode("welcome", granted, refused);
    EXPECT_EQ(SentBody()["promocode"], "welcome");
    host.Answer("/api/applyPromocode", R"({"result":true,"data":{"rewards":{"money":500}}})");
    EXPECT_EQ(chips, 500);
    // The reply carries the reward and not the new balance, so the client adds it up: 600 + 500 =
    // 1100.
    EXPECT_EQ(PlayerUpdate::Money, 1100);

    Requests::ApplyPromocode("welcome", granted, refused);
    // The reason goes to the caller as the untranslated key, and no money is added.
    host.Answer("/api/applyPromocode", R"({"result":false,"data":"PromoAlreadyUsed"})");
    EXPECT_EQ(reason, "PromoAlreadyUsed");
    EXPECT_EQ(PlayerUpdate::Money, 1100);
    EXPECT_FALSE(host.busy);

    Requests::ApplyPromocode("x", granted, refused);
    // The reply claims success but holds text where the rewards belong. It counts as neither grant
    // nor refusal, so the player gets the general error and the money stays.
    host.Answer("/api/applyPromocode", R"({"result":true,"data":"Granted"})");
    EXPECT_EQ(host.LastText(), "[ServerError]");
    EXPECT_EQ(PlayerUpdate::Money, 1100);
}

TEST_F(RequestsTest, APaymentIsCheckedUntilTheBackendConfirmsIt) {
    LoadProfile();
    Requests::PaymentCreate(3, "EUR");
    EXPECT_EQ(host.pending.front().query.body,
              R"({"sessionID":"session-secret","deviceHash":"device-hash","packageID":3,"currency":"EUR"})");
    host.Answer("/api/payment/other/create",
                R"({"result":true,"data":{"href":"https://backend.test/checkout/a b","hash":"a b/c"}})");
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(host.paymentCancelOffered);
    EXPECT_EQ(platform.browser.opened, std::vector<std::string>{"https://backend.test/checkout/a b"});

    const auto& check = host.pending.front();
    EXPECT_EQ(check.query.url, "https://backend.test/api/payment/other/check/a%20b%2Fc");
    EXPECT_FALSE(check.query.post);
    // The check may stay open for 300 seconds, whereas an ordinary change is sent with a timeout
    // of 0.
    EXPECT_EQ(check.query.timeoutSeconds, 300);
    EXPECT_EQ(check.query.headers, Wire::Headers());
    // The first check goes out at once. Only the repeated ones wait, one second each.
    EXPECT_EQ(check.delaySeconds, 0);

    // A payment not yet confirmed, a failed request and an unreadable reply all mean the same: ask
    // again. Each answer must leave exactly one new check, or the next line would have nothing to
    // answer.
    host.Answer("/check/a%20b%2Fc", R"({"result":false})");
    host.Drop("/check/a%20b%2Fc", "HTTP 500");
    host.Answer("/check/a%20b%2Fc", "garbage");
    EXPECT_EQ(host.pending.size(), 1u);
    EXPECT_EQ(host.pending.front().delaySeconds, 1.0f);
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(host.messages.empty() || host.LastText() != "[SuccessPayment]");

    host.Answer("/check/a%20b%2Fc", R"({"result":true})");
    EXPECT_EQ(host.LastText(), "[SuccessPayment]");
    EXPECT_FALSE(host.busy);
    // A confirmed payment reloads the profile to bring in what was bought, and no further check
    // may remain.
    host.Answer("/api/initPlayer", kProfile);
    EXPECT_TRUE(host.pending.empty());
}

TEST_F(RequestsTest, AStoppedPaymentCheckAsksNoMore) {
    Requests::PaymentCheck("hash");
    host.Answer("/check/hash", R"({"result":false})");
    // The reply above has already scheduled the next check, so stopping has to withdraw a waiting
    // transfer as well.
    Requests::StopPaymentCheck();
    EXPECT_TRUE(host.pending.empty());
}

TEST_F(RequestsTest, ARefusedCheckoutHidesTheOverlayAndSaysSo) {
    Requests::PaymentCreate(99, "EUR");
    // Without a checkout link there is nothing to open, check or cancel, so the flow ends here
    // with the message.
    host.Answer("/api/payment/other/create", R"({"result":false,"data":"ServerError"})");
    EXPECT_FALSE(host.busy);
    EXPECT_FALSE(host.paymentCancelOffered);
    EXPECT_EQ(host.LastText(), "[ServerError]");
    EXPECT_TRUE(host.pending.empty());
    EXPECT_TRUE(platform.browser.opened.empty());
}

TEST_F(RequestsTest, TheCommunityRewardReloadsTheProfileOrSaysItWasTaken) {
    Requests::SocialTelegram();
    host.Answer("/api/social/tg", R"({"result":true,"data":"Received"})");
    // The reply does not say what the reward was, so the new values come from a fresh profile.
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/api/initPlayer");
    host.Take();
    Requests::SocialTelegram();
    host.Answer("/api/social/tg", R"({"result":false,"data":"AwardReceived"})");
    EXPECT_EQ(host.LastText(), "[AwardReceived]");
    EXPECT_FALSE(host.busy);
}

TEST_F(RequestsTest, PackagesReachThePage) {
    std::vector<PackagesGetData> shown;
    Requests::PackagesGet("EUR", [&](const std::vector<PackagesGetData>& packages) { shown = packages; });
    EXPECT_EQ(SentBody()["currency"], "EUR");
    host.Answer("/api/packages/get",
                R"({"result":true,"data":[{"id":1,"sum":1,"discount_sum":0.5,"chips":5,"bonus":0,"sign":"€"}]})");
    // Ends the test on a wrong count, because the next line reads the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sign, "€");
}

TEST_F(RequestsTest, MangledRepliesNeverCrashAndNeverLeaveTheOverlayUp) {
    LoadProfile();
    Mutator mutator(3);
    const std::string replies[] = {
        kProfile,
        R"({"result":true,"data":{"key":"MONEY","old_value":"600","new_value":"700"}})",
        R"({"result":true,"data":{"rewards":{"money":500}}})",
        R"({"result":true,"data":{"session":{"id":"session-secret"}}})",
        R"({"result":true,"data":{"href":"https://backend.test/checkout/h","hash":"h"}})",
    };
    for (int round = 0; round < 400; ++round) {
        // Replies and requests both repeat every five rounds, so each request gets a damaged form
        // of its own kind of reply. Round 7, for example, gives index 2: the promo reward for
        // ApplyPromocode. The 400 rounds make 80 for each request.
        const std::string text = mutator.Mutate(replies[round % std::size(replies)]);
        switch (round % 5) {
            case 0: Requests::InitPlayerRequest(false); break;
            case 1: Requests::ChangeParam("MONEY", 100, {}, true); break;
            // The callbacks are empty here, so a reply that is still readable must not lead to
            // calling them.
            case 2: Requests::ApplyPromocode("x", {}, {}); break;
            case 3: Requests::AuthGuestRequest(); break;
            default: Requests::PaymentCreate(1, "EUR");
        }
        // The transfer leaves the queue before its reply is delivered. Anything waiting afterwards
        // is therefore a follow-up, such as the profile request after a sign-in that could still
        // be read.
        RecordingHost::Transfer sent = host.Take();
        sent.onReply({.text = text});
        // Whatever came back, the overlay stays up only for a request that is still under way.
        if (host.pending.empty()) {
            ASSERT_FALSE(host.busy) << text;
        }
        // A follow-up may rightly keep the overlay up. Checks, queue and overlay are all reset so
        // that the next round begins with nothing waiting and judges only its own reply.
        Requests::StopPaymentCheck();
        host.pending.clear();
        host.HideBusy();
    }
}

}  // namespace
}  // namespace Wavebreak
