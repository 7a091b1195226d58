/*
 * Checks that random numbers depend on the seed alone and stay within their documented ranges.
 * RandomSource is tested directly for its exact sequence, while the static Random functions draw
 * from a source seeded by creating a Runtime, so one is alive wherever they are called.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

TEST(Random, TheSequenceIsFixedBySeedAlone) {
    // The first outputs for seed 42, worked out from the algorithm by hand: any other machine must agree.
    RandomSource source(42);
    EXPECT_EQ(source.Next(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(source.Next(), 0x6104d9866d113a7eull);
    EXPECT_EQ(source.Next(), 0xae17533239e499a1ull);

    RandomSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t next = a.Next();
        EXPECT_EQ(next, b.Next());
        // The comparison draws from c on each pass, even after a difference is found, so all three
        // sources stay in step.
        differs |= next != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, TheRuntimeSeedDrivesTheStaticFunctions) {
    std::vector<int> first, second;
    for (auto* into : {&first, &second}) {
        // The Runtime ends with each pass, so the second one seeds the static functions afresh and
        // must repeat the same 50 numbers.
        Runtime runtime({.seed = 99});
        for (int i = 0; i < 50; ++i) into->push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    Runtime runtime({.seed = 3});
    struct Case {
        int min, max, low, high;  ///< Bounds and the values they may give.
    };
    // Swapped bounds act as if in order, so 5 and 2 give 2 to 4, and equal bounds give that one
    // value.
    const Case cases[] = {{0, 3, 0, 2}, {-5, -2, -5, -3}, {4, 4, 4, 4}, {5, 2, 2, 4}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.low) << c.min << ".." << c.max;
            ASSERT_LE(value, c.high) << c.min << ".." << c.max;
            seen.insert(value);
        }
        // With at most three possible values, 400 draws leave practically no chance of missing
        // one.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "every value turns up";
    }
    // The width of this range, 2^32 - 1, does not fit in an int, so plain int arithmetic on the
    // bounds would overflow.
    constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(kLow, kHigh), kHigh);
}

TEST(Random, FloatRangesAndShapesStayInside) {
    Runtime runtime({.seed = 5});
    // Both start at the far end, so they pass the last two checks only if draws really come close
    // to 0 and 1.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Range(2.0f, 3.0f);
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 3.0f);
        lowest = std::min(lowest, Random::Value());
        highest = std::max(highest, Random::Value());
        ASSERT_LE(SqrLength(Random::InsideUnitSphere()), 1.0f);
        ASSERT_LE(SqrLength(Random::InsideUnitCircle()), 1.0f);
        ASSERT_NEAR(Length(Random::OnUnitSphere()), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::Rotation()), 1.0f, 1e-5f);
        // Value01 must stay below 1, whereas the float Range above may return its upper bound.
        const float unit = Random::Source().Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace Engine
