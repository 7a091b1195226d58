/*
 * Guards the skin catalogue, a table indexed by skin id, by checking its row order, a few exact
 * prices and multipliers, and which ids count as titans.
 */
#include "services/profile/SkinsShopData.h"

#include <gtest/gtest.h>

namespace Wavebreak {
namespace {

TEST(SkinsShopDataTest, EverySkinHasItsOwnRowInOrder) {
    // Lookups use the id as the row index, so a row out of place would give one skin the price and
    // multipliers of another.
    for (int skin = 0; skin < kSkinCount; ++skin)
        EXPECT_EQ(static_cast<int>(SkinsShopData::skinsData[skin].skin), skin);
    EXPECT_EQ(SkinsShopData::skinsData[0].cost, 0);
    EXPECT_EQ(SkinsShopData::skinsData[0].openLvl, 1);
    EXPECT_EQ(SkinsShopData::skinsData[26].cost, 50000000);
    EXPECT_EQ(SkinsShopData::skinsData[26].openLvl, 200);
}

TEST(SkinsShopDataTest, MultipliersAreTheCataloguesFloats) {
    EXPECT_EQ(SkinsShopData::GetHealthMultiplier(12), 5.0f);
    // The comparison is exact, so the value must be the float 1.28f itself and not a nearby result
    // of arithmetic.
    EXPECT_EQ(SkinsShopData::GetDamageMultiplier(15), 1.28f);
    EXPECT_EQ(SkinsShopData::GetHealthMultiplier(3), SkinsShopData::GetHealthMultiplier(4));
    EXPECT_EQ(SkinsShopData::GetDamageMultiplier(26), 10.0f);
}

TEST(SkinsShopDataTest, TitansAreExactlyTheTwoRanges) {
    std::vector<int> titans;
    for (int skin = 0; skin < kSkinCount; ++skin)
        if (IsTitan(skin)) titans.push_back(skin);
    EXPECT_EQ(titans, (std::vector<int>{10, 11, 12, 23, 24, 25}));
}

}  // namespace
}  // namespace Wavebreak
