#include "desktop/drawing/face_placement.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

// A face at twice its size: the background over it all, a button at 30, 20, and the in-window menu
// at its own 36 x 32 in the corner.
class FacePlacementTest : public testing::Test {
protected:
    void SetUp() override {
        face.setRect(ImageId::im_background, {0, 0, 100, 60});
        face.setRect(ImageId::btn_game_a_top, {30, 20, 5, 4});
        face.setRect(ImageId::btn_game_menu_background, {0, 0, 36, 32});
        face.setRect(ImageId::btn_game_menu_top, {0, 0, 36, 32});
    }

    Face face;
    FacePlacement placement{{200, 120}, 2, {}};
};

TEST_F(FacePlacementTest, AWindowPixelHitsTheImageItsSkinPixelLiesInAndTheMenuAtItsOwnSize) {
    struct Case {
        QPoint window;
        ImageId hit;
    };
    const Case cases[] = {
        {{60, 40}, ImageId::btn_game_a_top}, // the button's first pixel, doubled
        {{69, 47}, ImageId::btn_game_a_top}, // its last
        {{70, 47}, ImageId::im_background},  // past it
        {{59, 40}, ImageId::im_background},
        {{35, 31}, ImageId::btn_game_menu_top}, // the menu symbol at its own size
        {{36, 32}, ImageId::im_background},     // inside the menu's rectangle doubled, not its own
        {{199, 119}, ImageId::im_background},
        {{200, 119}, ImageId::Count},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placement.hitTest(face, c.window), c.hit) << c.window.x() << "," << c.window.y();
    }
}

TEST_F(FacePlacementTest, AnImagesWindowRectangleHoldsExactlyThePixelsThatHitIt) {
    for (const FacePlacement& at : {placement, FacePlacement{{200, 120}, 1.5, {0.25, -0.5}}}) {
        const QRect rect = at.windowRect(ImageId::btn_game_a_top, face.image(ImageId::btn_game_a_top).rect);
        for (int y = rect.top() - 2; y <= rect.bottom() + 2; ++y) {
            for (int x = rect.left() - 2; x <= rect.right() + 2; ++x) {
                EXPECT_EQ(at.hitTest(face, {x, y}) == ImageId::btn_game_a_top, rect.contains(x, y))
                    << at.zoom << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(placement.windowRect(ImageId::btn_game_menu_top, face.image(ImageId::btn_game_menu_top).rect),
              QRect(0, 0, 36, 32));
}

} // namespace
} // namespace brelko
