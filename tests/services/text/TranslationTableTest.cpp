/*
 * Checks how translation JSON becomes a table of rows and how lookups choose a row and a language.
 * Parsing has two levels of failure: a bad row is skipped, while a file without a translations
 * array is refused as a whole. The same rules are then applied to the shipped table and to damaged
 * slices of it.
 */
#include "services/text/TranslationTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/Mutator.h"

namespace Wavebreak {
namespace {

TEST(TranslationTableTest, TheFirstRowOfAKeyWinsAndOnlyRuIsRussian) {
    // Keys are case-sensitive, so "play" is a row of its own, while the second "Play" is ignored.
    const auto table = TranslationTable::Parse(R"({"translations":[
        {"key":"Play","RU":"ИГРАТЬ","EN":"PLAY"},
        {"key":"Play","RU":"второй","EN":"second"},
        {"key":"play","RU":"м","EN":"lower"}]})");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Find("Play", "RU"), "ИГРАТЬ");
    EXPECT_EQ(table->Find("Play", "EN"), "PLAY");
    // A language other than RU gets the English text, not an empty result.
    EXPECT_EQ(table->Find("Play", "DE"), "PLAY");
    EXPECT_EQ(table->Find("play", "EN"), "lower");
    EXPECT_EQ(table->Find("Missing", "EN"), std::nullopt);
}

TEST(TranslationTableTest, BrokenRowsAreLeftOutAndBrokenFilesRefused) {
    // The first row lacks EN, the second is no object and the third has an empty key, so B alone
    // remains.
    const auto table = TranslationTable::Parse(R"({"translations":[
        {"key":"A","RU":"а"}, 5, {"key":"","RU":"","EN":""}, {"key":"B","RU":"б","EN":"b"}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 1u);
    EXPECT_EQ(table->rows[0].key, "B");
    for (const char* bad : {"", "[]", R"({"rows":[]})", R"({"translations":{}})", "{\"translations\":["}) {
        EXPECT_FALSE(TranslationTable::Parse(bad)) << bad;
    }
}

TEST(TranslationTableTest, TheShippedTableHasEveryTextInBothLanguages) {
    std::ostringstream file;
    // If the file cannot be opened the text stays empty, parsing refuses it and the assertion
    // below ends the test.
    file << std::ifstream(WAVEBREAK_ASSETS_DIR "/Translation.json").rdbuf();
    const auto table = TranslationTable::Parse(file.str());
    ASSERT_TRUE(table);
    for (const char* key : {"Autoupdate", "Update", "ServerError", "Repeat", "GuestLogin", "ErrorGoogleLogin",
                            "ErrorServiceLogin", "ErrorServiceLoginGoogle", "ErrorServiceLoginApple",
                            "SuccessServiceLogin", "SuccessGuestLogin", "SuccessPayment", "AwardReceived", "Available",
                            "Video", "ErrorLoadAd", "CasesCanFound", "YouCanFoundTicket"}) {
        ASSERT_TRUE(table->Find(key, "EN")) << key;
        // Equal texts would mean that one language was left untranslated or copied from the other.
        EXPECT_NE(table->Find(key, "EN"), table->Find(key, "RU")) << key;
    }
    // The Russian text must keep the Latin word Service as it stands.
    EXPECT_NE(table->Find("SuccessGuestLogin", "RU")->find("Service"), std::string::npos);
}

TEST(TranslationTableTest, AMangledFileIsReadOrRefusedAndAnyTableAnswers) {
    std::ostringstream file;
    file << std::ifstream(WAVEBREAK_ASSETS_DIR "/Translation.json").rdbuf();
    // A slice of the shipped table keeps each round quick while keeping its real shapes and Cyrillic text.
    const std::string shipped = file.str();
    // The cut falls on the first row end at or after position 2000; the +1 keeps that row's brace,
    // and "]}" closes the array and the outer object again.
    const std::string good = shipped.substr(0, shipped.find("},", 2000) + 1) + "]}";
    ASSERT_TRUE(TranslationTable::Parse(good));
    // The fixed seed makes each run produce the same texts, so a failure can be repeated.
    Mutator mutator(5);
    for (int round = 0; round < 1500; ++round) {
        const std::string text = mutator.Mutate(good);
        const auto table = TranslationTable::Parse(text);
        // Refusing a damaged text is a valid outcome; a table that is returned must have keys that
        // are not empty and answer for both languages.
        if (!table) continue;
        for (const auto& row : table->rows) {
            ASSERT_FALSE(row.key.empty()) << text;
            ASSERT_TRUE(table->Find(row.key, "RU"));
            ASSERT_TRUE(table->Find(row.key, "EN"));
        }
    }
}

}  // namespace
}  // namespace Wavebreak
