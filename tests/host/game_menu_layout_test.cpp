#include "display/skin_loader.h"
#include "display/zoom.h"
#include "host/game_menu_layout.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

TEST(GameMenuLayout, TheMenuGrowsWithTheScreenOneScaleForEach1080Rows) {
    struct Case {
        int screenHeight;
        int scale;
    };
    const Case cases[] = {{0, 1},    {768, 1},  {1080, 1}, {1440, 1}, {2159, 1},
                          {2160, 2}, {2880, 2}, {3240, 3}, {4320, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(game_menu::menuScale(c.screenHeight), c.scale) << c.screenHeight;
    }
}

// The closed symbol is 36 x 32 at scale 1; rows lie under the 32-pixel title band, one row high; every
// place and the text grow with the scale.
TEST(GameMenuLayout, RowsLieUnderTheTitleBandAndEveryPlaceGrowsWithTheScale) {
    struct Case {
        int scale;
        Rect closed;
        Rect firstRow;
        Rect lastRow;
        Rect open;
        int rowFont;
        int titleFont;
    };
    const Case cases[] = {
        {1, {0, 0, 36, 32}, {0, 32, 256, 32}, {0, 544, 256, 32}, {0, 0, 256, 576}, 14, 16},
        {2, {0, 0, 72, 64}, {0, 64, 512, 64}, {0, 1088, 512, 64}, {0, 0, 512, 1152}, 28, 32},
        {3, {0, 0, 108, 96}, {0, 96, 768, 96}, {0, 1632, 768, 96}, {0, 0, 768, 1728}, 42, 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game_menu::closedRect(c.scale), c.closed) << c.scale;
        EXPECT_EQ(game_menu::rowRect(0, c.scale), c.firstRow) << c.scale;
        EXPECT_EQ(game_menu::rowRect(16, c.scale), c.lastRow) << c.scale;
        // Seventeen items and the title band, from where the closed panel lay.
        EXPECT_EQ(game_menu::openRect(c.closed, 17, c.scale), c.open) << c.scale;
        EXPECT_EQ(game_menu::rowFontPixels(c.scale), c.rowFont) << c.scale;
        EXPECT_EQ(game_menu::titleFontPixels(c.scale), c.titleFont) << c.scale;
    }
    EXPECT_EQ(game_menu::closedRect(1), kClosedGameMenu);
    EXPECT_EQ(game_menu::openRect({3, 4, 36, 32}, 2, 1), (Rect{3, 4, 256, 96}));
}

// Where the title band and the rows pass the screen's height the rows are made lower, down to 20
// pixels; the title band keeps its 32, and every place keeps growing with the scale.
TEST(GameMenuLayout, OnALowScreenTheRowsAreLowerSoTheWholeMenuFits) {
    struct Case {
        int screenHeight;
        int scale;
        int rowHeight;
    };
    const Case cases[] = {{768, 1, 32}, {704, 1, 32}, {703, 1, 31}, {600, 1, 27},
                          {480, 1, 21}, {452, 1, 20}, {300, 1, 20}, {2160, 2, 32}};
    for (const Case& c : cases) {
        const int rows = 21;
        const int height = game_menu::rowHeight(c.screenHeight, rows, c.scale);
        EXPECT_EQ(height, c.rowHeight) << c.screenHeight;
        const Rect open = game_menu::openRect(game_menu::closedRect(c.scale), rows, c.scale, height);
        EXPECT_EQ(open.height, (32 + rows * height) * c.scale) << c.screenHeight;
        if (c.screenHeight >= 452) {
            EXPECT_LE(open.height, c.screenHeight) << c.screenHeight;
        }
        const Rect last = game_menu::rowRect(rows - 1, c.scale, height);
        EXPECT_EQ(last.top + last.height, open.top + open.height) << c.screenHeight;
        EXPECT_EQ(last.height, height * c.scale) << c.screenHeight;
    }
    EXPECT_EQ(game_menu::rowRect(0, 1, 21), (Rect{0, 32, 256, 21}));
    EXPECT_EQ(game_menu::submenuRowRect(2, 1, 21), (Rect{0, 42, 256, 21}));
    EXPECT_EQ(game_menu::submenuRect({256, 400, 256, 21}, 9, 1, 800, 480, 21), (Rect{512, 291, 256, 189}));
}

TEST(GameMenuLayout, TheTitleBandHoldsSmallerTheSizeAndLargerSideBySideRightOfTheSymbol) {
    for (const int scale : {1, 2}) {
        const Rect smaller = game_menu::smallerButtonRect(scale);
        const Rect size = game_menu::sizeLabelRect(scale);
        const Rect larger = game_menu::largerButtonRect(scale);
        EXPECT_EQ(smaller, (Rect{132 * scale, 0, 32 * scale, 32 * scale}));
        EXPECT_EQ(size, (Rect{164 * scale, 0, 56 * scale, 32 * scale}));
        EXPECT_EQ(larger, (Rect{220 * scale, 0, 32 * scale, 32 * scale}));
        EXPECT_LE(larger.left + larger.width, game_menu::kRowWidth * scale);
        EXPECT_GT(smaller.left, game_menu::closedRect(scale).width);
    }
}

// A submenu opens right of its row with their tops level; where the window ends first it opens left of
// the row, and it is moved up to end at the window's bottom, but never above its top.
TEST(GameMenuLayout, ASubmenuOpensBesideItsRowWithinTheWindow) {
    struct Case {
        Rect row;
        int rows;
        int scale;
        int windowWidth;
        int windowHeight;
        Rect panel;
    };
    const Case cases[] = {
        {{0, 416, 256, 32}, 3, 1, 1024, 768, {256, 416, 256, 96}},    // Sound beside its row
        {{256, 448, 256, 32}, 9, 1, 1024, 768, {512, 448, 256, 288}}, // Volume beside Sound's row
        {{256, 512, 256, 32}, 9, 1, 1024, 768, {512, 480, 256, 288}}, // moved up to the bottom
        {{0, 64, 256, 32}, 40, 1, 1024, 768, {256, 0, 256, 1280}},    // taller than the window
        {{512, 448, 256, 32}, 3, 1, 900, 768, {256, 448, 256, 96}},   // no room on the right
        {{0, 832, 512, 64}, 3, 2, 3840, 2160, {512, 832, 512, 192}},  // at scale 2
        {{0, 32, 256, 32}, 2, 1, 300, 768, {256, 32, 256, 64}},       // no room on either side
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game_menu::submenuRect(c.row, c.rows, c.scale, c.windowWidth, c.windowHeight), c.panel)
            << c.row.left << "," << c.row.top << " in " << c.windowWidth << " x " << c.windowHeight;
    }
    EXPECT_EQ(game_menu::submenuRowRect(0, 1), (Rect{0, 0, 256, 32}));
    EXPECT_EQ(game_menu::submenuRowRect(2, 2), (Rect{0, 128, 512, 64}));
}

TEST(GameMenuLayout, ARowSaysWhetherItIsCheckedOrOpensASubmenu) {
    struct Case {
        bool checked;
        bool submenu;
        const char* text;
    };
    for (const Case& c : {Case{false, false, "   Pause"}, Case{true, false, "   Pause [V]"},
                          Case{false, true, "   Pause >"}, Case{true, true, "   Pause [V] >"}}) {
        EXPECT_EQ(game_menu::rowText("Pause", c.checked, c.submenu), c.text);
    }
    EXPECT_EQ(game_menu::sizeText(150), "150 %");
    EXPECT_EQ(game_menu::sizeText(kZoomFit), "Fit");
}

TEST(GameMenuLayout, BeforeTheFirstLayoutTheClosedMenuLiesAtTheCornerAndClosingShrinksItWhereItLies) {
    Face face;
    game_menu::placeAtCorner(face);
    EXPECT_EQ(face.image(ImageId::btn_game_menu_background).rect, (Rect{0, 0, 36, 32}));
    EXPECT_EQ(face.image(ImageId::btn_game_menu_top).rect, (Rect{0, 0, 36, 32}));
    game_menu::placeClosed(face, 2);
    EXPECT_EQ(face.image(ImageId::btn_game_menu_background).rect, (Rect{0, 0, 72, 64}));
    EXPECT_EQ(face.image(ImageId::btn_game_menu_top).rect, (Rect{0, 0, 72, 64}));
    face.setRect(ImageId::btn_game_menu_background, game_menu::openRect({3, 4, 36, 32}, 16, 1));
    closeGameMenu(face);
    EXPECT_EQ(face.image(ImageId::btn_game_menu_background).rect, (Rect{3, 4, 36, 32}));
}

} // namespace
} // namespace brelko
