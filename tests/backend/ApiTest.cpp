/*
 * Drives the backend's request handler through the fixture, from guest sign-in through profile
 * changes, rewards and payments to garbled input. The tests share the fixture's `device`,
 * `session`, `settings` and `api`: one that changes `device` signs in again, and one that changes
 * `settings` restarts, before relying on the new value. A refusal takes one of two shapes, a JSON
 * reply whose `result` is false or an HTTP error status, and the tests pin down which one applies.
 */
#include <climits>
#include <fstream>
#include <sstream>

#include "ApiFixture.h"
#include "support/Mutator.h"

namespace Wavebreak::Backend {
namespace {

using ApiTest = ApiFixture;

TEST_F(ApiTest, OneDeviceIsOneGuestWhoseProgressSurvivesARestart) {
    EXPECT_EQ(Player(), Json::parse(R"({"LVL_HEALTH":1,"LVL_DAMAGE":1,"LVL_GAME":1,"CURRENT_EXP":0,"MONEY":0,
        "HAVE_GUN":"0","HAVE_SKIN":"0","isGuest":true,"isHavePass":false})"));
    // The amount is added to the stored value, 0 + 70 here, and the reply carries both values as
    // strings although the profile holds MONEY as a number.
    EXPECT_EQ(Change("MONEY", 70)["data"], Json::parse(R"({"key":"MONEY","old_value":"0","new_value":"70"})"));

    Restart();
    SignInGuest();
    EXPECT_EQ(Post("getPlayerParam", {{"key", "MONEY"}})["data"]["value"], "70");

    device = "device-2";
    SignInGuest();
    EXPECT_EQ(Player()["MONEY"], 0);
}

TEST_F(ApiTest, ASessionHoldsOnlyOnItsDeviceAndIsNotStoredInTheClear) {
    EXPECT_EQ(Post("verifySession")["result"], true);
    // The session is the one just accepted, so the device alone causes the refusal.
    EXPECT_EQ(Post("verifySession", {{"deviceHash", "device-2"}})["result"], false);
    EXPECT_EQ(Post("verifySession", {{"sessionID", "' OR 1=1 --"}})["result"], false);

    // The api is destroyed before its database file is read, so nothing of it still holds the
    // file.
    api.reset();
    std::ostringstream stored;
    stored << std::ifstream(settings.databaseFile).rdbuf();
    // Finding the device name proves the read reached stored data; without it, the missing session
    // would prove nothing.
    EXPECT_NE(stored.str().find(device), std::string::npos);
    EXPECT_EQ(stored.str().find(session), std::string::npos);
}

TEST_F(ApiTest, RefusedChangesLeaveTheProfileAlone) {
    Change("MONEY", 10);
    const Json before = Player();
    // With 10 in hand, -11 would leave -1 and INT_MAX would pass the int range. The last key
    // carries SQL in its name.
    const std::pair<const char*, int> refused[] = {{"MONEY", -11},   {"MONEY", INT_MAX}, {"LVL_GAME", -1},
                                                   {"HAVE_GUN", 7},  {"HAVE_SKIN", 27},  {"HAVE_SKIN", -1},
                                                   {"HAVE_PASS", 0}, {"id", 1},          {"MONEY = 9 --", 1}};
    for (const auto& [key, amount] : refused) EXPECT_EQ(Change(key, amount)["result"], false) << key << amount;
    EXPECT_EQ(Player(), before);
}

TEST_F(ApiTest, AnItemIsListedOnce) {
    // The list starts as "0" and grows in the order of granting, unsorted: 12, then 1, then 2. The
    // second 12 and the final 0 are already there and add nothing.
    for (const int skin : {12, 1, 12, 2, 0}) Change("HAVE_SKIN", skin);
    EXPECT_EQ(Player()["HAVE_SKIN"], "0,12,1,2");
}

TEST_F(ApiTest, BadTokensAndBodiesAreHttpErrors) {
    EXPECT_EQ(api->Handle({"POST", "/api/initPlayer", std::string(64, 'b'), Body().dump()}).status, kUnauthorized);
    EXPECT_EQ(api->Handle({"GET", "/api/payment/other/check/x"}).status, kUnauthorized);
    // In order: an unclosed object, an array in place of an object, nesting 8000 deep, a missing
    // amount, an amount given as a string, and one too large for a 32-bit int.
    for (const std::string& body :
         {std::string("{"), std::string("[]"), std::string(8000, '['), Body({{"key", "MONEY"}}).dump(),
          Body({{"key", "MONEY"}, {"amount", "5"}}).dump(), Body({{"key", "MONEY"}, {"amount", 1LL << 40}}).dump()}) {
        EXPECT_EQ(Send("POST", "/api/changePlayerParam", body).status, kBadRequest) << body;
    }
}

TEST_F(ApiTest, RewardsAreGrantedOnce) {
    EXPECT_EQ(Post("applyPromocode", {{"promocode", "welcome"}})["data"]["rewards"]["money"], 500);
    // Case does not matter in a code, so this is the same one again.
    EXPECT_EQ(Post("applyPromocode", {{"promocode", "WELCOME"}})["data"], "PromoAlreadyUsed");
    EXPECT_EQ(Post("applyPromocode", {{"promocode", "nope"}})["data"], "PromoNotFound");
    EXPECT_EQ(Post("social/tg")["result"], true);
    EXPECT_EQ(Post("social/tg")["result"], false);
    // 500 from the code and 500 from the social reward; the refused repeats add nothing.
    EXPECT_EQ(Player()["MONEY"], 1000);
}

TEST_F(ApiTest, ARewardThatWouldOverflowIsNotUsedUp) {
    Change("MONEY", INT_MAX);
    EXPECT_EQ(Post("social/tg")["result"], false);
    // Back to 0, the same reward must still be claimable, which shows that the refusal did not
    // record it as taken.
    Change("MONEY", -INT_MAX);
    EXPECT_EQ(Post("social/tg")["result"], true);
}

TEST_F(ApiTest, APaymentSucceedsOnlyAfterItsCheckoutAndCreditsOnce) {
    const std::string hash = Post("payment/other/create", {{"packageID", 3}, {"currency", "EUR"}})["data"]["hash"];
    const auto paid = [&] { return Json::parse(Send("GET", "/api/payment/other/check/" + hash).body)["result"]; };

    // Opening the checkout page does not pay; the POST does. It is sent twice, and a second credit
    // would show as 70000.
    EXPECT_NE(Send("GET", "/checkout/" + hash).body.find("takes no money"), std::string::npos);
    EXPECT_EQ(paid(), false);
    Send("POST", "/checkout/" + hash);
    Send("POST", "/checkout/" + hash);
    EXPECT_EQ(paid(), true);
    EXPECT_EQ(Player()["MONEY"], 35000);
}

TEST_F(ApiTest, OnlyAnEmbeddedServerTakesTheStandInsTokensAndTheGuestsProgressMovesOver) {
    Change("MONEY", 5);
    EXPECT_EQ(Post("auth/google", {{"token", "local.google.me"}})["result"], false);

    // Set before the restart so that the new server starts with it.
    settings.acceptLocalSignIn = true;
    Restart();
    EXPECT_EQ(Post("auth/google", {{"token", "eyJhbGciOi.real.token"}})["result"], false);
    EXPECT_EQ(Post("auth/apple", {{"token", "local.google.me"}})["result"], false);
    // Later calls must speak for the account, so its session replaces the guest's.
    session = Post("auth/google", {{"token", "local.google.me"}})["data"]["session"]["id"];
    EXPECT_EQ(Player()["MONEY"], 5);
    EXPECT_EQ(Player()["isGuest"], false);
}

TEST_F(ApiTest, MangledRequestsNeverBreakTheServerOrTheProfile) {
    const char* endpoints[] = {"verifySession",  "auth/apple",   "initPlayer",
                               "getPlayerParam", "social/tg",    "changePlayerParam",
                               "applyPromocode", "packages/get", "payment/other/create"};
    // One body holds fields for many endpoints, so that mangled copies can still get past the
    // first checks.
    const std::string body = Body({{"key", "MONEY"},
                                   {"amount", -1},
                                   {"promocode", "WELCOME"},
                                   {"currency", "EUR"},
                                   {"packageID", 1},
                                   {"token", "local.apple.x"}})
                                 .dump();
    Mutator mutator(1);
    for (int round = 0; round < 3000; ++round) {
        const std::string path = std::string("/api/") + endpoints[round % std::size(endpoints)];
        const std::string mangled = mutator.Mutate(body);
        // Every fiftieth round garbles the path too. As 50 and the 9 endpoints share no factor,
        // these 60 rounds reach each endpoint in turn.
        const Reply reply = Send("POST", round % 50 == 0 ? mutator.Mutate(path) : path, mangled);
        // Refusals pass; a server error or a reply that is not JSON stops the test and prints the
        // input.
        ASSERT_LT(reply.status, kInternalError) << path << mangled;
        ASSERT_TRUE(Json::accept(reply.body)) << path << mangled;
    }
    EXPECT_GE(Player()["MONEY"], 0);
}

}  // namespace
}  // namespace Wavebreak::Backend
