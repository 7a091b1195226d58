/*
 * Pins down the JSON exchanged with the backend: the exact text of request bodies, and which
 * replies are accepted into records. ReadReply gives an empty optional for text it cannot take,
 * and a record whose result is false for a refusal, in which case the data is not required to fit.
 * A reply that claims success must carry its required values with the right types. ReadInteger
 * applies the same strictness to numbers sent as text.
 */
#include "services/client/Records.h"

#include <gtest/gtest.h>

#include "support/Mutator.h"

namespace Wavebreak {
namespace {

TEST(RecordsTest, BodiesKeepTheirFieldsOrderAndTypes) {
    // The bodies are compared as whole text, so a reordered field or a quoted number fails here.
    EXPECT_EQ(WriteBody(ChangeParamBody{"d", "s", "MONEY", -50}),
              R"({"deviceHash":"d","sessionID":"s","key":"MONEY","amount":-50})");
    // The session comes before the device here, the other way round from the record above; each
    // record has its own order.
    EXPECT_EQ(WriteBody(PaymentRusBody{"s", "d", 3, "EUR"}),
              R"({"sessionID":"s","deviceHash":"d","packageID":3,"currency":"EUR"})");
    EXPECT_EQ(WriteBody(GuestAuthBody{"d"}), R"({"deviceHash":"d"})");
    // The quotes and the line break of the code must arrive escaped, or the body would no longer
    // be valid JSON.
    EXPECT_EQ(WriteBody(PromocodeBody{"d", "s", "\"quoted\"\n"}),
              R"({"deviceHash":"d","sessionID":"s","promocode":"\"quoted\"\n"})");
}

TEST(RecordsTest, ARefusalNeedsNoData) {
    const auto refused = ReadReply<InitResponse>(R"({"result":false,"data":"ServerError"})");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->result);
    // A missing result reads as false, and the incomplete data then does not matter.
    EXPECT_FALSE(ReadReply<ChangeParamResponse>(R"({"data":{"new_value":"5"}})")->result);
}

TEST(RecordsTest, APromoReplyReadsInBothShapes) {
    const auto granted = ReadReply<PromocodeTrueResponse>(R"({"result":true,"data":{"rewards":{"money":500}}})");
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->data.rewards.money, 500);

    const char* refusal = R"({"result":false,"data":"PromoAlreadyUsed"})";
    // The same refusal reads through either record. The granted shape skips the text in data
    // because result is false, and the refused shape keeps it as the reason.
    EXPECT_FALSE(ReadReply<PromocodeTrueResponse>(refusal)->result);
    EXPECT_EQ(ReadReply<PromocodeFalseResponse>(refusal)->data, "PromoAlreadyUsed");
    // Data of another type gives an empty reason; the refusal itself must still be readable.
    EXPECT_EQ(ReadReply<PromocodeFalseResponse>(R"({"result":false,"data":{"x":1}})")->data, "");
}

TEST(RecordsTest, AProfileReadsWithUnknownMembersAndNotWithoutItsValues) {
    const auto init = ReadReply<InitResponse>(R"({"result":true,"extra":[1],"data":{"player":{"LVL_HEALTH":2,
        "LVL_DAMAGE":3,"LVL_GAME":4,"CURRENT_EXP":5,"MONEY":6,"HAVE_GUN":"0,2","HAVE_SKIN":"0","isGuest":true}}})");
    ASSERT_TRUE(init);
    const PlayerInfo& player = init->data.player;
    EXPECT_EQ(player.LVL_HEALTH, 2);
    EXPECT_EQ(player.MONEY, 6);
    EXPECT_EQ(player.HAVE_GUN, "0,2");
    EXPECT_TRUE(player.isGuest);
    // The pass flag is absent from the reply and falls back to false, unlike the levels and lists,
    // which are required.
    EXPECT_FALSE(player.isHavePass);

    EXPECT_FALSE(ReadReply<InitResponse>(R"({"result":true,"data":{"player":{"LVL_HEALTH":2}}})"));
    EXPECT_FALSE(ReadReply<InitResponse>(R"({"result":true})"));
}

TEST(RecordsTest, GarbageAndWrongTypesDoNotRead) {
    // The entries go from text that is no JSON object, through a result of the wrong type, to a
    // claimed success with unusable data. A new_value must be text: neither the number 5 nor null
    // is converted.
    const char* bad[] = {
        "",
        "<html>502</html>",
        "[]",
        R"({"result":"true"})",
        R"({"result":true,"data":{"key":"MONEY","new_value":5}})",
        R"({"result":true,"data":{"key":"MONEY","new_value":null}})",
        R"({"result":true,"data":"done"})",
    };
    for (const char* text : bad) EXPECT_FALSE(ReadReply<ChangeParamResponse>(text)) << text;
    // A fraction is refused where a whole number is expected; it is not rounded to 2 or 3.
    EXPECT_FALSE(ReadReply<InitResponse>(R"({"result":true,"data":{"player":{"LVL_HEALTH":2.5,"LVL_DAMAGE":3,
        "LVL_GAME":4,"CURRENT_EXP":5,"MONEY":6,"HAVE_GUN":"0","HAVE_SKIN":"0"}}})"));
    // 4294967296 is 2 to the power of 32, which would turn into 0 if it were cut to 32 bits.
    EXPECT_FALSE(ReadReply<InitResponse>(R"({"result":true,"data":{"player":{"LVL_HEALTH":2,"LVL_DAMAGE":3,
        "LVL_GAME":4,"CURRENT_EXP":5,"MONEY":4294967296,"HAVE_GUN":"0","HAVE_SKIN":"0"}}})"));
}

TEST(RecordsTest, PackagesReadAsAList) {
    const auto packages = ReadReply<PackagesGetResponse>(
        R"({"result":true,"data":[{"id":1,"sum":0.99,"discount_sum":0.99,"chips":5000,"bonus":0,"sign":"€"},
            {"id":2,"sum":3,"discount_sum":2.5,"chips":16000,"bonus":100,"sign":"€"}]})");
    ASSERT_TRUE(packages);
    ASSERT_EQ(packages->data.size(), 2u);
    // 2.5 and 3 are exact in binary, so comparing for equality is sound. The sum also shows that a
    // whole number is accepted for a fractional field.
    EXPECT_EQ(packages->data[1].discount_sum, 2.5f);
    EXPECT_EQ(packages->data[1].sum, 3.0f);
    // One unusable element fails the whole list; it is not skipped.
    EXPECT_FALSE(ReadReply<PackagesGetResponse>(R"({"result":true,"data":[{"id":"1"}]})"));
}

TEST(RecordsTest, MangledRepliesNeverCrashTheReader) {
    const std::string good = R"({"result":true,"data":{"player":{"LVL_HEALTH":2,"LVL_DAMAGE":3,"LVL_GAME":4,)"
                             R"("CURRENT_EXP":5,"MONEY":6,"HAVE_GUN":"0,2","HAVE_SKIN":"0","isGuest":true}}})";
    Mutator mutator(7);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = mutator.Mutate(good);
        const auto init = ReadReply<InitResponse>(text);
        // A profile is only ever taken from a reply that carries all of it.
        if (init && init->result) {
            EXPECT_NE(text.find("HAVE_SKIN"), std::string::npos) << text;
        }
        // The results are ignored: these two calls only have to return, whatever the text.
        ReadReply<PromocodeFalseResponse>(text);
        ReadReply<PackagesGetResponse>(text);
    }
}

TEST(RecordsTest, DecimalTextsReadStrictly) {
    // The whole text must be a decimal number. 2147483647 is the largest 32-bit value, and one
    // more gives nothing instead of wrapping round.
    EXPECT_EQ(ReadInteger("42"), 42);
    EXPECT_EQ(ReadInteger("-7"), -7);
    EXPECT_EQ(ReadInteger("2147483647"), 2147483647);
    for (const char* bad : {"", " 1", "1 ", "1.0", "0x10", "2147483648", "+", "abc"}) {
        EXPECT_EQ(ReadInteger(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace Wavebreak
