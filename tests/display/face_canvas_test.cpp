#include "display/qt/face_canvas.h"
#include "display/qt/qt_picture_loader.h"
#include "tests/support/qt_application.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

const QColor kMagenta(255, 0, 255);

PictureRef solid(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return makeQtPicture(image);
}

// A 40 x 30 window keyed on magenta: a 20 x 10 grey device body at 10, 10 on a magenta surround, and a
// clear LCD cover over the body.
class FaceCanvasTest : public testing::Test {
protected:
    void SetUp() override {
        test::application();
        QImage body(40, 30, QImage::Format_ARGB32_Premultiplied);
        body.fill(kMagenta);
        for (int y = 10; y < 20; ++y) {
            for (int x = 10; x < 30; ++x) {
                body.setPixel(x, y, QColor(Qt::gray).rgb());
            }
        }
        face.setPicture(ImageId::im_background, makeQtPicture(body));
        face.setRect(ImageId::im_background, {0, 0, 40, 30});
        face.setPicture(ImageId::im_background_screen_top, solid({20, 10}, Qt::transparent));
        face.setRect(ImageId::im_background_screen_top, {10, 10, 20, 10});
        canvas.setSize({40, 30});
        canvas.setBackground(kMagenta);
        canvas.setKey(kMagenta, true);
    }

    QRgb at(int x, int y) const { return canvas.image().pixel(x, y); }

    Face face;
    FaceCanvas canvas{face};
};

TEST_F(FaceCanvasTest, KeyColouredPixelsAreFullyTransparentAndTheRestOpaque) {
    EXPECT_EQ(qAlpha(at(0, 0)), 0);
    EXPECT_EQ(qAlpha(at(39, 29)), 0);
    EXPECT_EQ(at(15, 15), QColor(Qt::gray).rgb());
    const QRegion shape = canvas.shape();
    EXPECT_TRUE(shape.contains(QPoint(15, 15)));
    EXPECT_TRUE(shape.contains(QPoint(29, 19)));
    EXPECT_FALSE(shape.contains(QPoint(9, 15)));
    EXPECT_FALSE(shape.contains(QPoint(30, 19)));
    EXPECT_EQ(shape.boundingRect(), QRect(10, 10, 20, 10));
}

TEST_F(FaceCanvasTest, OnlyTheExactKeyColourIsKeyedOut) {
    face.setPicture(ImageId::im_panel_game_a, solid({2, 2}, QColor(254, 0, 255)));
    face.setRect(ImageId::im_panel_game_a, {2, 2, 2, 2});
    face.setVisible(ImageId::im_panel_game_a, true);
    canvas.recompose({2, 2, 2, 2});
    EXPECT_EQ(at(2, 2), QColor(254, 0, 255).rgb());
    EXPECT_TRUE(canvas.shape().contains(QPoint(3, 3)));
}

TEST_F(FaceCanvasTest, ALitSegmentShowsInsideItsRectangleOnlyAndGoesWhenHidden) {
    // A picture larger than its rectangle is clipped to it.
    face.setPicture(ImageId::im_panel_game_a, solid({8, 8}, Qt::black));
    face.setRect(ImageId::im_panel_game_a, {12, 12, 4, 3});
    face.setVisible(ImageId::im_panel_game_a, true);
    canvas.recompose({12, 12, 8, 8});
    EXPECT_EQ(at(12, 12), QColor(Qt::black).rgb());
    EXPECT_EQ(at(15, 14), QColor(Qt::black).rgb());
    EXPECT_EQ(at(16, 14), QColor(Qt::gray).rgb());
    EXPECT_EQ(at(15, 15), QColor(Qt::gray).rgb());

    face.setVisible(ImageId::im_panel_game_a, false);
    canvas.recompose({12, 12, 4, 3});
    EXPECT_EQ(at(12, 12), QColor(Qt::gray).rgb());
}

TEST_F(FaceCanvasTest, LaterImagesPaintOverEarlierOnesAndAlphaBlends) {
    // im_background_screen_top lies above every segment, so a half-transparent cover darkens them.
    face.setPicture(ImageId::im_panel_game_a, solid({20, 10}, Qt::white));
    face.setRect(ImageId::im_panel_game_a, {10, 10, 20, 10});
    face.setVisible(ImageId::im_panel_game_a, true);
    face.setPicture(ImageId::im_background_screen_top, solid({20, 10}, QColor(0, 0, 0, 128)));
    canvas.recompose({10, 10, 20, 10});
    const QRgb blended = at(20, 15);
    EXPECT_EQ(qAlpha(blended), 255);
    EXPECT_NEAR(qRed(blended), 127, 1);
    EXPECT_EQ(qRed(blended), qBlue(blended));
}

TEST_F(FaceCanvasTest, RecomposingARectangleLeavesTheRestAsItWas) {
    face.setPicture(ImageId::im_panel_game_a, solid({20, 10}, Qt::black));
    face.setRect(ImageId::im_panel_game_a, {10, 10, 20, 10});
    face.setVisible(ImageId::im_panel_game_a, true);
    canvas.recompose({10, 10, 5, 5});
    EXPECT_EQ(at(14, 14), QColor(Qt::black).rgb());
    EXPECT_EQ(at(15, 15), QColor(Qt::gray).rgb());
}

TEST_F(FaceCanvasTest, WithoutAKeyTheBackgroundColourIsPaintedOpaque) {
    face.clearPicture(ImageId::im_background);
    canvas.setBackground(QColor(0, 0, 128));
    canvas.setKey(kMagenta, false);
    EXPECT_EQ(at(0, 0), QColor(0, 0, 128).rgb());
    EXPECT_FALSE(canvas.keyed());
}

TEST_F(FaceCanvasTest, TheBackdropIsCentredOrStretchedInItsRectangle) {
    face.clearPicture(ImageId::im_background);
    face.setVisible(ImageId::im_background_screen_top, false);
    canvas.setKey(kMagenta, false);
    canvas.setBackground(Qt::white);
    face.setRect(ImageId::im_backdrop, {0, 0, 40, 30});
    face.setPicture(ImageId::im_backdrop, solid({11, 10}, Qt::blue));
    canvas.recompose({0, 0, 40, 30});
    // (40 - 11) / 2 = 14 and (30 - 10) / 2 = 10.
    EXPECT_EQ(at(14, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(at(24, 19), QColor(Qt::blue).rgb());
    EXPECT_EQ(at(13, 10), QColor(Qt::white).rgb());
    EXPECT_EQ(at(25, 19), QColor(Qt::white).rgb());
    EXPECT_EQ(at(14, 20), QColor(Qt::white).rgb());

    face.setStretch(ImageId::im_backdrop, true);
    canvas.recompose({0, 0, 40, 30});
    EXPECT_EQ(at(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(at(39, 29), QColor(Qt::blue).rgb());
}

} // namespace
} // namespace brelko
