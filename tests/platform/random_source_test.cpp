#include "platform/random_source.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace brelko {
namespace {

std::vector<int> draws(RandomSource& random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.draw0to3());
    }
    return values;
}

TEST(SeededRandomTest, DrawsAreZeroToThreeAndEvenlySpread) {
    SeededRandom random;
    random.seed(20240501);
    std::array<int, 4> counts{};
    for (int value : draws(random, 40000)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        ++counts[static_cast<std::size_t>(value)];
    }
    for (int count : counts) {
        // 10000 expected; the spread of a fair draw is about 87.
        EXPECT_NEAR(count, 10000, 600);
    }
}

TEST(SeededRandomTest, SameSeedRepeatsTheSequence) {
    SeededRandom a;
    SeededRandom b;
    a.seed(99);
    b.seed(99);
    EXPECT_EQ(draws(a, 200), draws(b, 200));
}

TEST(SeededRandomTest, EveryGeneratorStartsFromItsOwnSeed) {
    // Two sequences of 64 fair draws agree by chance once in 2^128.
    SeededRandom a;
    SeededRandom b;
    EXPECT_NE(draws(a, 64), draws(b, 64));
}

TEST(SeededRandomTest, RestoredStateRepeatsTheDrawsFromThatMoment) {
    SeededRandom a;
    draws(a, 17);
    const RandomState saved = a.state();
    const std::vector<int> after = draws(a, 300);
    SeededRandom b;
    ASSERT_TRUE(b.restore(saved));
    EXPECT_EQ(b.state(), saved);
    EXPECT_EQ(draws(b, 300), after);
    ASSERT_TRUE(a.restore(saved));
    EXPECT_EQ(draws(a, 300), after);
}

TEST(SeededRandomTest, AllZeroStateIsRefusedAndTheSourceGoesOn) {
    SeededRandom a;
    a.seed(5);
    SeededRandom twin;
    twin.seed(5);
    EXPECT_FALSE(a.restore(RandomState{}));
    EXPECT_EQ(draws(a, 100), draws(twin, 100));
}

} // namespace
} // namespace brelko
