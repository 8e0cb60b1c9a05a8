#include "display/picture_budget.h"

#include <gtest/gtest.h>
#include <vector>

namespace brelko {
namespace {

TEST(PictureBudgetTest, ClaimsFitUpToTheBudgetAndGiveTheirBytesBackWhenTheyGo) {
    PictureBudget budget(100);
    std::vector<PictureBudget::Claim> held;
    held.push_back(budget.claim(60));
    ASSERT_TRUE(held.back());
    EXPECT_FALSE(budget.claim(41)) << "past what is left";
    held.push_back(budget.claim(40));
    ASSERT_TRUE(held.back()) << "exactly what is left";
    EXPECT_EQ(budget.used(), 100);
    EXPECT_FALSE(budget.claim(1));
    EXPECT_TRUE(budget.claim(0)) << "nothing always fits";

    // A copy of a claim holds the same bytes; they come back with the last copy.
    PictureBudget::Claim copy = held.front();
    held.erase(held.begin());
    EXPECT_EQ(budget.used(), 100);
    held.clear();
    EXPECT_EQ(budget.used(), 60);
    EXPECT_TRUE(budget.claim(40));
    copy.reset();
    EXPECT_EQ(budget.used(), 0);
    EXPECT_TRUE(budget.claim(100));
}

TEST(PictureBudgetTest, NegativeOrHugeClaimsAreRefused) {
    PictureBudget budget(kPictureBudgetBytes);
    for (const std::int64_t bytes : {std::int64_t{-1}, kPictureBudgetBytes + 1, INT64_MAX}) {
        EXPECT_FALSE(budget.claim(bytes)) << bytes;
    }
    EXPECT_EQ(budget.used(), 0);
    EXPECT_EQ(decodedBytes(8000, 8000), std::int64_t{256'000'000});
    EXPECT_TRUE(budget.claim(decodedBytes(8000, 8000)));
}

TEST(PictureBudgetTest, AClaimMayOutliveItsBudget) {
    PictureBudget::Claim claim;
    {
        PictureBudget budget(10);
        claim = budget.claim(10);
    }
    EXPECT_TRUE(claim);
    claim.reset();
}

} // namespace
} // namespace brelko
