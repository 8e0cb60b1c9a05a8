#include "desktop/shell/window_placement.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

struct CentreCase {
    const char* what;
    QSize screen;
    QSize window;
    QPoint expected;
};

class Centring : public testing::TestWithParam<CentreCase> {};

TEST_P(Centring, HalvesTheFreeSpaceTruncatedAndNeverNegative) {
    const CentreCase& c = GetParam();
    EXPECT_EQ(centredPosition(c.screen, c.window), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Centring,
    testing::Values(CentreCase{"the default skin", {1024, 768}, {562, 374}, {231, 197}},
                    CentreCase{"odd differences truncate", {1025, 769}, {562, 374}, {231, 197}},
                    CentreCase{"one pixel of free space", {563, 375}, {562, 374}, {0, 0}},
                    CentreCase{"full screen sits at the origin", {1024, 768}, {1024, 768}, {0, 0}},
                    CentreCase{"wider than the screen", {800, 600}, {1001, 300}, {0, 150}},
                    CentreCase{"taller than the screen", {800, 600}, {400, 900}, {200, 0}},
                    CentreCase{"larger both ways", {800, 600}, {1600, 1200}, {0, 0}}));

TEST(Parking, PutsTheWindowAtMinusTheScreenSize) {
    EXPECT_EQ(parkedPosition({1024, 768}), QPoint(-1024, -768));
    EXPECT_EQ(parkedPosition({1920, 1080}), QPoint(-1920, -1080));
}

} // namespace
} // namespace brelko
