#include "display/skin_loader.h"
#include "display/zoom.h"
#include "host/game_menu_layout.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

TEST(GameMenuLayout, RowsLieUnderTheTitleBandOneRowHighAndThePanelHoldsThemAll) {
    EXPECT_EQ(game_menu::rowRect(0), (Rect{0, 32, 256, 32}));
    EXPECT_EQ(game_menu::rowRect(15), (Rect{0, 512, 256, 32}));
    // Sixteen items and the title band, from where the closed panel lay.
    EXPECT_EQ(game_menu::openRect({0, 0, 36, 32}, 16), (Rect{0, 0, 256, 544}));
    EXPECT_EQ(game_menu::openRect({3, 4, 36, 32}, 2), (Rect{3, 4, 256, 96}));
}

TEST(GameMenuLayout, TheTitleBandHoldsSmallerTheSizeAndLargerSideBySide) {
    const Rect smaller = game_menu::smallerButtonRect();
    const Rect size = game_menu::sizeLabelRect();
    const Rect larger = game_menu::largerButtonRect();
    EXPECT_EQ(smaller, (Rect{132, 0, 32, 32}));
    EXPECT_EQ(size, (Rect{164, 0, 56, 32}));
    EXPECT_EQ(larger, (Rect{220, 0, 32, 32}));
    EXPECT_LE(larger.left + larger.width, game_menu::kRowWidth);
    EXPECT_GT(smaller.left, kClosedGameMenu.width);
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
    face.setRect(ImageId::btn_game_menu_background, game_menu::openRect({3, 4, 36, 32}, 16));
    closeGameMenu(face);
    EXPECT_EQ(face.image(ImageId::btn_game_menu_background).rect, (Rect{3, 4, 36, 32}));
}

} // namespace
} // namespace brelko
