#include "services/Utils.h"

#include <gtest/gtest.h>

namespace Wavebreak {
namespace {

TEST(UtilsTest, FormatNumberShortensThousands) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {999, "999"},    {1000, "1K"},     {1500, "1.5K"},     {1250, "1.3K"},
        {12345, "12.3K"}, {99999, "100K"}, {100000, "100K"}, {1234567, "1.2KK"}, {-5, "-5"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatNumber(number), text) << number;
}

TEST(UtilsTest, FormatWithSeparatorGroupsDigitsAndKeepsTheSign) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},
        {1000, "1 000"},   {1234567, "1 234 567"},
        {-1500, "-1 500"}, {std::numeric_limits<int>::min(), "-2 147 483 648"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatWithSeparator(number), text) << number;
}

}  // namespace
}  // namespace Wavebreak
