/*
 * Checks the number formats against tables of input and expected text, and the child search on a
 * small tree of scene objects.
 */
#include "services/Utils.h"

#include <gtest/gtest.h>

namespace Wavebreak {
namespace {

TEST(UtilsTest, FormatNumberShortensThousands) {
    // One decimal is kept unless it is zero, and 1250 goes from 1.25 up to 1.3K. Rounding can add
    // a digit: 99999 is 99.999 thousand and becomes 100K.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {999, "999"},    {1000, "1K"},     {1500, "1.5K"},     {1250, "1.3K"},
        {12345, "12.3K"}, {99999, "100K"}, {100000, "100K"}, {1234567, "1.2KK"}, {-5, "-5"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatNumber(number), text) << number;
}

TEST(UtilsTest, FormatWithSeparatorGroupsDigitsAndKeepsTheSign) {
    // The lowest int has no positive counterpart in int, so simply negating it before grouping the
    // digits would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},
        {1000, "1 000"},   {1234567, "1 234 567"},
        {-1500, "-1 500"}, {std::numeric_limits<int>::min(), "-2 147 483 648"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatWithSeparator(number), text) << number;
}

}  // namespace
}  // namespace Wavebreak

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {
namespace {

TEST(UtilsTest, RecursiveFindChildSearchesEachChildsWholeTreeBeforeTheNext) {
    Runtime runtime;
    Scene& scene = Scenes::Active();
    Object& window = scene.CreateObject("Window");
    Object& panel = scene.CreateObject("Panel", &window);
    // This button lies three levels down but under the first child, so a search level by level
    // would return the second button instead.
    Object& deep = scene.CreateObject("GuestBtn", &scene.CreateObject("Row", &panel));
    Object& second = scene.CreateObject("GuestBtn", &window);
    second.SetActive(false);
    Object& hidden = scene.CreateObject("AppleBtn", &second);

    EXPECT_EQ(Utils::RecursiveFindChild(window, "GuestBtn"), &deep);
    // The match sits under an inactive object, so inactive branches are searched too. Case
    // matters, and the root itself is not a candidate.
    EXPECT_EQ(Utils::RecursiveFindChild(window, "AppleBtn"), &hidden);
    EXPECT_EQ(Utils::RecursiveFindChild(window, "guestbtn"), nullptr);
    EXPECT_EQ(Utils::RecursiveFindChild(window, "Window"), nullptr);
}

}  // namespace
}  // namespace Wavebreak
