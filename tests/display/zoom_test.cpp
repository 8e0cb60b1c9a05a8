#include "display/layout_bounds.h"
#include "display/zoom.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace brelko {
namespace {

TEST(ZoomTest, AStoredSizeTheModeDoesNotOfferTakesTheModesDefault) {
    struct Case {
        std::int32_t stored;
        int windowed;
        int fullscreen;
    };
    const Case cases[] = {
        {100, 100, 100},           {150, 150, 150},      {200, 200, 200},     {300, 300, 300},
        {kZoomFit, 100, kZoomFit}, {125, 100, kZoomFit}, {-1, 100, kZoomFit}, {3000, 100, kZoomFit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoomFromStored(c.stored, false), c.windowed) << c.stored;
        EXPECT_EQ(zoomFromStored(c.stored, true), c.fullscreen) << c.stored;
    }
}

// On 1920 x 1080 the default game area's height decides: 864 / 374, a 1298 x 864 device.
TEST(ZoomTest, FitIsTheLargestFactorWithinNinetyPercentOfTheWidthAndEightyOfTheHeight) {
    const double fit = fitFactor(1920, 1080, 562, 374);
    EXPECT_NEAR(fit, 864.0 / 374, 1e-9);
    EXPECT_EQ(static_cast<int>(562 * fit), 1298);
    EXPECT_NEAR(374 * fit, 864, 1e-9);
    // A tall, narrow screen: the width decides.
    EXPECT_NEAR(fitFactor(1080, 1920, 562, 374), 0.9 * 1080 / 562, 1e-9);
    EXPECT_NEAR(fitFactor(3840, 2160, 562, 374), 1728.0 / 374, 1e-9);
    EXPECT_EQ(fitFactor(1920, 1080, 0, 374), 1);
}

// The default skin's 562 x 374: in a window the whole face must lie within the screen's available area,
// in full screen the game area within the screen; Fit always fits, and 100 % is always there.
TEST(ZoomTest, TheSizesOfferedAreThoseThatFitTheScreenInOrderOfTheirFactor) {
    struct Case {
        bool fullscreen;
        ZoomExtent room;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {false, {1920, 1080}, {100, 150, 200}},      // 300 % is 1686 x 1122
        {false, {1920, 1050}, {100, 150, 200}},      // a panel takes 30 rows
        {false, {3840, 2160}, {100, 150, 200, 300}}, // 4K
        {false, {1124, 748}, {100, 150, 200}},       // 200 % exactly
        {false, {1123, 748}, {100, 150}},            // a column short
        {false, {1124, 747}, {100, 150}},            // a row short
        {false, {800, 600}, {100}},
        {false, {500, 300}, {100}}, // a skin larger than the screen keeps its own size
        {true, {1920, 1080}, {100, 150, 200, kZoomFit}},
        {true, {3840, 2160}, {100, 150, 200, 300, kZoomFit}},
        {true, {1024, 768}, {100, 150, kZoomFit}},
        {true, {800, 600}, {100, kZoomFit}},
        {true, {500, 400}, {kZoomFit, 100}},        // Fit below 100 %
        {true, {1080, 1920}, {100, 150, kZoomFit}}, // upright: the width decides Fit, 1.73
    };
    for (const Case& c : cases) {
        const double fit = fitFactor(c.room.width, c.room.height, 562, 374);
        EXPECT_EQ(zoomChoices(c.fullscreen, fit, {562, 374}, c.room), c.offered)
            << (c.fullscreen ? "full screen " : "window ") << c.room.width << " x " << c.room.height;
    }
}

TEST(ZoomTest, AStoredSizeThatDoesNotFitTakesTheLargestThatDoes) {
    struct Case {
        std::int32_t stored;
        bool fullscreen;
        std::vector<int> offered;
        int zoom;
    };
    const Case cases[] = {
        {300, false, {100, 150, 200}, 200},
        {300, true, {100, 150, 200, kZoomFit}, kZoomFit}, // Fit is larger than 200 % there
        {200, false, {100}, 100},
        {150, true, {kZoomFit, 100}, 100},
        {150, false, {100, 150, 200}, 150},     // it fits
        {100, true, {100, kZoomFit, 150}, 100}, // it fits, below Fit
        {125, false, {100, 150}, 100},          // no size at all: the default
        {kZoomFit, false, {100, 150}, 100},     // no window size
        {-1, true, {100, 150, 200, kZoomFit}, kZoomFit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fittedZoom(c.stored, c.fullscreen, c.offered), c.zoom) << c.stored;
    }
}

TEST(ZoomTest, TheStepsGoThroughTheOfferedSizesAndStopAtTheEnds) {
    const std::vector<int> fullscreen{100, 150, 200, kZoomFit};
    const std::vector<int> window{100, 150, 200};
    struct Case {
        const std::vector<int>& offered;
        int current;
        int step;
        int next;
    };
    const Case cases[] = {
        {fullscreen, 200, 1, kZoomFit}, {fullscreen, kZoomFit, -1, 200}, {fullscreen, kZoomFit, 1, kZoomFit},
        {fullscreen, 100, -1, 100},     {window, 200, 1, 200},           {window, 150, -1, 100},
        {window, 100, 1, 150},          {window, 300, -1, 300}, // none of them
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steppedZoom(c.current, c.step, c.offered), c.next) << c.current << " by " << c.step;
    }
}

TEST(ZoomTest, TheScreenSeenInSkinPixelsCoversTheScreenWithTheGameAreasParity) {
    struct Case {
        int screen;
        double factor;
        int game;
        int side;
    };
    const Case cases[] = {
        {1920, 1, 561, 1920},          // at factor 1 the screen itself, whatever the parity
        {1920, 2, 562, 960},           // an exact quotient
        {1920, 1.5, 562, 1280},        // an exact quotient
        {1920, 864.0 / 374, 562, 832}, // 831.1 covered
        {1080, 864.0 / 374, 374, 468}, // 467.5 covered
        {1080, 864.0 / 374, 375, 469}, // odd like the game
        {1080, 0.01, 374, 8192},       // no larger than a skin's largest client area
    };
    for (const Case& c : cases) {
        EXPECT_EQ(faceSideFor(c.screen, c.factor, c.game), c.side) << c.screen << " at " << c.factor;
        EXPECT_GE(c.side * c.factor, std::min(8192 * c.factor, double(c.screen)));
    }
}

// A window's zoom is held so that, after the desktop's scale factor, no side passes 8192 device pixels
// and the whole no more pixels than an 8K screen; sizes within both keep the zoom asked for.
TEST(ZoomTest, AWindowsZoomKeepsItWithinTheLargestWindowInDevicePixels) {
    struct Case {
        double wanted;
        int width;
        int height;
        double scale;
        double zoom;
    };
    const Case cases[] = {
        {3, 562, 374, 2, 3},            // the default skin at 300 % on a doubled desktop
        {1, 8192, 3, 1, 1},             // a side at the bound
        {1, 8192, 3, 2, 0.5},           // the same side doubled by the desktop
        {3, 4000, 3, 1, 8192.0 / 4000}, // a zoom past the side bound
        {1, 7680, 4320, 1, 1},          // an 8K screen's worth
        {1, 8192, 8192, 2, std::sqrt(7680.0 * 4320 / (4.0 * 8192 * 8192))},
        {1.5, 0, 0, 2, 1.5}, // nothing to show
    };
    for (const Case& c : cases) {
        const double zoom = boundedZoom(c.wanted, c.width, c.height, c.scale);
        EXPECT_NEAR(zoom, c.zoom, 1e-9) << c.width << " x " << c.height << " at " << c.scale;
        const double width = std::ceil(c.width * zoom - 1e-6) * c.scale;
        const double height = std::ceil(c.height * zoom - 1e-6) * c.scale;
        EXPECT_LE(std::max(width, height), kMaxDeviceSide + c.scale) << c.width << " x " << c.height;
        EXPECT_LE(width * height, double(kMaxDevicePixels) * 1.001) << c.width << " x " << c.height;
    }
}

} // namespace
} // namespace brelko
