/*
 * Pins down the level, bonus and daily reward arithmetic, which works on plain values with the
 * current time passed in, so no clock or store is needed.
 */
#include "services/profile/Progress.h"

#include <gtest/gtest.h>

namespace Wavebreak::Progress {
namespace {

using namespace std::chrono;

TEST(ProgressTest, HeldExperienceCoversEveryLevelItCan) {
    EXPECT_EQ(Reach(3, 100), (LevelProgress{3, 100}));
    EXPECT_EQ(Reach(3, 400), (LevelProgress{5, 50}));  // 150 for level 3, 200 for level 4, 50 of 300 over
    // Experience equal to the level's cost moves up at once and leaves 0, while 49 at level 1
    // below is not enough.
    EXPECT_EQ(Reach(3, 150), (LevelProgress{4, 0}));
    EXPECT_EQ(Reach(0, 0), (LevelProgress{1, 0}));  // level 0 needs nothing
    EXPECT_EQ(Reach(1, 49), (LevelProgress{1, 49}));
}

TEST(ProgressTest, BonusTextShowsTheSignOfTheBonus) {
    // A level without a bonus gives no text at all.
    EXPECT_EQ(BonusText(1), std::nullopt);
    EXPECT_EQ(BonusText(2), "+3%");
    EXPECT_EQ(BonusText(10), "+31%");
    EXPECT_EQ(BonusText(0), "-2%");
}

TEST(ProgressTest, TheDailyRewardWaitsADayAndTheStreakBreaksAfterTwo) {
    const DateTime now = sys_days{2026y / December / 29} + 12h;
    // A negative span puts the claim in the future, as the last case does with -2h.
    const auto claimedAgo = [&](TimeSpan ago) { return CheckDaily(3, ServerTime::Format(now - ago), now); };

    const DailyCheck recent = claimedAgo(10h);
    EXPECT_FALSE(recent.available);
    EXPECT_EQ(recent.sinceClaim, 10h);
    // The text is what is left of 24 hours: 24:00 less 10:00 is 14:00.
    EXPECT_EQ(ServerTime::FormatRestOfDay(recent.sinceClaim), "14:00");

    EXPECT_TRUE(claimedAgo(30h).available);
    // 30 hours is past the one-day wait but within two days, so the streak goes on; 49 hours is
    // past both.
    EXPECT_FALSE(claimedAgo(30h).resetStreak);
    EXPECT_TRUE(claimedAgo(49h).available);
    EXPECT_TRUE(claimedAgo(49h).resetStreak);
    EXPECT_FALSE(claimedAgo(-2h).available);
}

TEST(ProgressTest, NoStreakNeedsNoClaimTimeAndAnUnreadableOneBreaksTheStreak) {
    const DateTime now = sys_days{2026y / December / 29};
    // With a streak of 0 the claim time has no effect, so even unreadable text neither blocks the
    // reward nor resets anything.
    EXPECT_TRUE(CheckDaily(0, "garbage", now).available);
    EXPECT_FALSE(CheckDaily(0, "garbage", now).resetStreak);
    const DailyCheck unreadable = CheckDaily(2, "29.12.2026 11:00:00", now);
    EXPECT_TRUE(unreadable.available);
    EXPECT_TRUE(unreadable.resetStreak);
}

}  // namespace
}  // namespace Wavebreak::Progress
