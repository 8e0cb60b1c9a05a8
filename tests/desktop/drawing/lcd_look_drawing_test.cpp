#include "desktop/drawing/face_canvas.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "host/lcd_look.h"
#include "host/manual_clock.h"
#include "tests/support/qt_application.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

PictureRef solid(QSize size, QColor color, int density = 1) {
    QImage image(size * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return makeQtPicture(image, {}, density);
}

// A white 40 x 30 LCD with two black 6 x 6 segments: game A lit at 10, 10 and game B unlit at 20, 10.
// The look's canvas follows the face as the main window does; the plain canvas draws it without a look.
class LcdLookDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        test::application();
        face.setPicture(ImageId::im_background, solid({40, 30}, Qt::white));
        face.setRect(ImageId::im_background, {0, 0, 40, 30});
        face.setVisible(ImageId::im_background, true);
        for (const auto& [id, left] :
             {std::pair{ImageId::im_panel_game_a, 10}, std::pair{ImageId::im_panel_game_b, 20}}) {
            face.setPicture(id, solid({6, 6}, Qt::black));
            face.setRect(id, {left, 10, 6, 6});
        }
        face.setVisible(ImageId::im_panel_game_a, true);
        face.onChange = [this](ImageId id, const Rect& rect) {
            look.faceChanged(id);
            const Rect reach = look.reach(id, rect);
            canvas.recompose(id, QRect(reach.left, reach.top, reach.width, reach.height));
            plain.recompose(id, QRect(rect.left, rect.top, rect.width, rect.height));
        };
        look.onStep = [this](ImageId id, const Rect& rect) {
            canvas.recompose(id, QRect(rect.left, rect.top, rect.width, rect.height));
        };
        for (FaceCanvas* each : {&canvas, &plain}) {
            each->setSize({40, 30});
            each->setBackground(Qt::white);
        }
        canvas.setLook(&look);
    }

    void choose(const LcdLookOptions& options) {
        look.setOptions(options);
        canvas.setLook(&look);
    }

    int grey(int x, int y) const { return qGray(canvas.image().pixel(x, y)); }

    Face face;
    ManualClock clock;
    LcdLook look{face, clock};
    FaceCanvas canvas{face};
    FaceCanvas plain{face};
};

TEST_F(LcdLookDrawingTest, WithEverythingOffTheFaceIsDrawnPixelForPixelAsWithoutALook) {
    EXPECT_EQ(canvas.image(), plain.image());
    face.setVisible(ImageId::im_panel_game_b, true);
    face.setVisible(ImageId::im_panel_game_a, false);
    EXPECT_EQ(canvas.image(), plain.image());
}

TEST_F(LcdLookDrawingTest, UnlitSegmentsDarkenTheLcdByTheirStrengthAndLitOnesStayAsTheyAre) {
    for (const auto& [unlit, expected] :
         {std::pair{UnlitSegments::None, 255}, std::pair{UnlitSegments::Faint, 235},
          std::pair{UnlitSegments::Visible, 204}}) {
        choose({unlit, false, false});
        EXPECT_NEAR(grey(22, 12), expected, 1) << static_cast<int>(unlit);
        EXPECT_EQ(grey(12, 12), 0);
        EXPECT_EQ(grey(30, 25), 255);
    }
}

TEST_F(LcdLookDrawingTest, ALitSegmentsShadowFallsSoftlyDownAndRightOfItAndAnUnlitOneCastsNone) {
    EXPECT_EQ(grey(16, 16), 255);
    choose({UnlitSegments::None, true, false});
    // Just beyond the corner the shadow shows, fainter towards its edge; above and left of it nothing.
    EXPECT_LT(grey(16, 16), 250);
    EXPECT_GT(grey(16, 16), 150);
    EXPECT_LT(grey(16, 12), grey(16, 16));
    EXPECT_EQ(grey(9, 9), 255);
    EXPECT_EQ(grey(18, 18), 255);
    EXPECT_EQ(grey(12, 12), 0);
    EXPECT_EQ(grey(26, 16), 255);
    // Lit, game B casts its shadow too; put out again, it goes with it.
    face.setVisible(ImageId::im_panel_game_b, true);
    EXPECT_LT(grey(26, 16), 250);
    face.setVisible(ImageId::im_panel_game_b, false);
    EXPECT_EQ(grey(26, 16), 255);
}

// Drawn at twice the size from pictures of twice the size, the shadow is the same shadow at twice the
// pixels: its offset and its blur follow the skin's pixels, ending where it ends at 1x (skin pixel 17).
TEST_F(LcdLookDrawingTest, TheShadowIsDrawnAtTheDensityInUse) {
    choose({UnlitSegments::None, true, false});
    std::vector<int> once;
    for (int i = 0; i < 2; ++i) {
        once.push_back(grey(16 + i, 16 + i));
    }
    face.setPicture(ImageId::im_background, solid({40, 30}, Qt::white, 2));
    face.setPicture(ImageId::im_panel_game_a, solid({6, 6}, Qt::black, 2));
    canvas.setComposition(2, true);
    canvas.setPlacement(2, {}, {80, 60});
    const QImage device = canvas.deviceImage();
    ASSERT_EQ(device.size(), QSize(80, 60));
    for (int i = 0; i < 2; ++i) {
        const QRgb inner = device.pixel(32 + 2 * i, 32 + 2 * i);
        EXPECT_LT(qGray(inner), 255) << i;
        EXPECT_NEAR(qGray(inner), once[static_cast<std::size_t>(i)], 40) << i;
    }
    EXPECT_EQ(qGray(device.pixel(36, 36)), 255);
    EXPECT_EQ(qGray(device.pixel(24, 24)), 0);
}

TEST_F(LcdLookDrawingTest, AFadingSegmentIsHalfDarkHalfWayAndEndsExactlyAsTheInstantOne) {
    choose({UnlitSegments::None, false, true});
    face.setVisible(ImageId::im_panel_game_b, true);
    EXPECT_EQ(grey(22, 12), 255);
    clock.advance(LcdLook::kFadeMs / 2);
    EXPECT_NEAR(grey(22, 12), 128, 2);
    clock.advance(LcdLook::kFadeMs / 2);
    EXPECT_EQ(canvas.image(), plain.image());
    EXPECT_FALSE(look.fading());
}

} // namespace
} // namespace brelko
