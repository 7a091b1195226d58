/*
 * Follows a prize from its weight in a table to the reward that is sent. The built tables are
 * narrowed to candidates, Fill draws a strip of indices into those candidates, and GrantOf turns a
 * prize into a key and an amount, or into nothing if it is already owned. The random source is
 * seeded before each test, so the strips and the shares measured on them repeat from run to run.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Random.h"
#include "menus/cases/PrizeTables.h"
#include "menus/cases/RouletteDraw.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

using RouletteDraw::Candidates;

float Weights(const std::vector<RouletteItem>& table) {
    // The start value must be a float: accumulate keeps its sum in the type of that argument, and
    // an int would truncate it at every step.
    return std::accumulate(table.begin(), table.end(), 0.0f,
                           [](float sum, const RouletteItem& item) { return sum + item.Chanse; });
}

class RouletteDrawTest : public testing::Test {
protected:
    void SetUp() override { Random::Source().Seed(7); }
    // The owned skins and guns are static, so they would otherwise carry over into the next test.
    void TearDown() override { PlayerUpdate::ClearProfile(); }

    PrizeTables tables = PrizeTables::Build(1.5f, " Lvl", {});
};

TEST_F(RouletteDrawTest, TablesKeepTheirWeightsAndScaleChipsAndExperienceByTheLevel) {
    EXPECT_EQ(tables.standart.size(), 12u);
    EXPECT_EQ(tables.weapon.size(), 18u);
    EXPECT_EQ(tables.premium.size(), 25u);
    EXPECT_FLOAT_EQ(Weights(tables.standart), 100);
    EXPECT_FLOAT_EQ(Weights(tables.weapon), 100);
    // The premium weights add up to slightly more than 100, so code that uses a table must not
    // count on a total of exactly 100.
    EXPECT_NEAR(Weights(tables.premium), 100.05f, 1e-3f);
    // 1.5 x 200 chips and 1.5 x 250 experience, truncated.
    EXPECT_EQ(tables.standart[2].Count, 300);
    EXPECT_EQ(tables.standart[7].Count, 375);
    EXPECT_EQ(tables.standart[7].Postfix, " XP");
    EXPECT_EQ(tables.standart[0].Postfix, " Lvl");
    EXPECT_EQ(tables.standart[0].Count, 1);
    EXPECT_EQ(tables.premium.back().PrizeType, PrizeType::Vormak);
    EXPECT_TRUE(tables.premium.back().IsWithGlow);
}

TEST_F(RouletteDrawTest, WithoutAPassTheTicketFillsAboutSixtyPercentOfTheStrip) {
    const std::vector<RouletteItem> candidates = Candidates(tables.premium, false, {});
    // Without a pass the ticket is the last candidate. The check comes first because a strip
    // without tickets would make the share below meaningless.
    ASSERT_EQ(candidates.back().PrizeType, PrizeType::Ticket);
    int tickets = 0, cells = 0;
    for (int strip = 0; strip < 60; ++strip) {
        for (int index : RouletteDraw::Fill(candidates)) {
            // The comparison adds 1 for a ticket and 0 for anything else.
            tickets += candidates[static_cast<size_t>(index)].PrizeType == PrizeType::Ticket;
            ++cells;
        }
    }
    // The share is taken over the cells of all 60 strips and may lie between 0.56 and 0.64; a
    // single strip would scatter too much for that margin.
    EXPECT_NEAR(static_cast<double>(tickets) / cells, 0.6, 0.04);
}

TEST_F(RouletteDrawTest, WithAPassThereIsNoTicketAndANeighbourOfAPlainPrizeIsRare) {
    const std::vector<RouletteItem> candidates = Candidates(tables.standart, true, {});
    ASSERT_EQ(candidates.size(), tables.standart.size());
    int plainPrizes = 0;
    for (int strip = 0; strip < 200; ++strip) {
        const std::vector<int> cells = RouletteDraw::Fill(candidates);
        ASSERT_EQ(cells.size(), 100u);
        for (int index : cells) EXPECT_NE(candidates[static_cast<size_t>(index)].PrizeType, PrizeType::Ticket);
        // The rule concerns only strips whose cell 95 is plain: cell 96 beside it must then glow.
        // Strips with a glowing cell 95 are skipped, and the count after the loop makes sure that
        // more than 150 of the 200 were really checked.
        if (candidates[static_cast<size_t>(cells[95])].IsWithGlow) continue;
        ++plainPrizes;
        EXPECT_TRUE(candidates[static_cast<size_t>(cells[96])].IsWithGlow);
    }
    EXPECT_GT(plainPrizes, 150);
}

TEST_F(RouletteDrawTest, ADrawBeyondTheLastWeightLandsOnTheLastCandidate) {
    const std::vector<RouletteItem> candidates = Candidates(tables.weapon, true, {});
    EXPECT_EQ(RouletteDraw::Pick(candidates, 0), 0);
    // 15.5 is past the first candidate's weight and falls within the second's. 1000 is far beyond
    // the total of 100, and must still give a valid index.
    EXPECT_EQ(RouletteDraw::Pick(candidates, 15.5f), 1);
    EXPECT_EQ(RouletteDraw::Pick(candidates, 1000), static_cast<int>(candidates.size()) - 1);
}

TEST_F(RouletteDrawTest, APrizeIsSentUnlessItIsASkinOrGunAlreadyOwned) {
    PlayerUpdate::HaveSkins = "0,1,26";
    PlayerUpdate::HaveGun = "";
    struct Case {
        PrizeType type;
        int count;
        // Holds the key and amount expected, or nullopt when nothing is to be sent.
        std::optional<std::pair<std::string, int>> sent;
    };
    // For skins and guns the amount is the item's id, not the count, which is 0 here: TVMan sends
    // 2 and CameraTitan 12. Speakerman and Vormak send nothing because their ids are in the owned
    // list "0,1,26". A ticket sends 1 although its count is 0 too.
    const Case cases[] = {
        {PrizeType::HealthUp, 3, {{"LVL_HEALTH", 3}}},
        {PrizeType::DamageUp, 2, {{"LVL_DAMAGE", 2}}},
        {PrizeType::Experience, 150, {{"CURRENT_EXP", 150}}},
        {PrizeType::Chips, 300, {{"MONEY", 300}}},
        {PrizeType::Ticket, 0, {{"HAVE_PASS", 1}}},
        {PrizeType::Speakerman, 0, std::nullopt},
        {PrizeType::TVMan, 0, {{"HAVE_SKIN", 2}}},
        {PrizeType::CameraTitan, 0, {{"HAVE_SKIN", 12}}},
        {PrizeType::Vormak, 0, std::nullopt},
        {PrizeType::Uzi, 0, {{"HAVE_GUN", 1}}},
        {PrizeType::MachineGun, 0, {{"HAVE_GUN", 6}}},
    };
    for (const Case& each : cases) {
        const auto grant = RouletteDraw::GrantOf({.PrizeType = each.type, .Count = each.count});
        ASSERT_EQ(grant.has_value(), each.sent.has_value()) << PrizeName(each.type);
        // The assertion above has made both optionals agree, so past this line both hold a value
        // and can be dereferenced.
        if (!grant) continue;
        EXPECT_EQ(grant->key, each.sent->first) << PrizeName(each.type);
        EXPECT_EQ(grant->amount, each.sent->second) << PrizeName(each.type);
    }
    // The Uzi was granted above as gun 1; with 1 in the owned list the same prize gives nothing.
    PlayerUpdate::HaveGun = "0,1";
    EXPECT_FALSE(RouletteDraw::GrantOf({.PrizeType = PrizeType::Uzi}));
}

}  // namespace
}  // namespace Wavebreak
