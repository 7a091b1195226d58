/*
 * Checks the two readers of server times and the countdown text made from an elapsed time. HTTP
 * dates and stored times have separate parsers, and each answers nullopt to these texts outside
 * its own form.
 */
#include "services/client/ServerTime.h"

#include <gtest/gtest.h>

namespace Wavebreak::ServerTime {
namespace {

using namespace std::chrono;

TEST(ServerTimeTest, ReadsOnlyTheHttpDateForm) {
    const auto date = ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, sys_days{1994y / November / 6} + 8h + 49min + 37s);
    // Two of these have the right shape and fail on their values alone: 31 February and hour 25.
    for (const char* other : {"Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994", "Sun, 06 Nov 1994 08:49:37",
                              "Sun, 31 Feb 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37 GMT", ""}) {
        EXPECT_EQ(ParseHttpDate(other), std::nullopt) << other;
    }
}

TEST(ServerTimeTest, StoredTimesRoundTripInOneForm) {
    const DateTime time = sys_days{2026y / December / 29} + 7h + 5min;
    EXPECT_EQ(Format(time), "2026-12-29T07:05:00Z");
    EXPECT_EQ(Parse(Format(time)), time);
    for (const char* other : {"29.12.2026 07:05:00", "12/29/2026 7:05 AM", "2026-12-29T07:05:00", ""}) {
        EXPECT_EQ(Parse(other), std::nullopt) << other;
    }
}

TEST(ServerTimeTest, TheRestOfTheDayCountsOnPastZeroWithoutASign) {
    EXPECT_EQ(FormatRestOfDay(10h), "14:00");
    EXPECT_EQ(FormatRestOfDay(10h + 1min), "13:59");
    // The argument is the time already passed: 24 h leaves 00:00, and one minute more reads 00:01.
    EXPECT_EQ(FormatRestOfDay(24h), "00:00");
    EXPECT_EQ(FormatRestOfDay(24h + 1min), "00:01");
}

}  // namespace
}  // namespace Wavebreak::ServerTime
