#include "desktop/drawing/face_canvas.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "tests/support/qt_application.h"

#include <cstdlib>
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
    ASSERT_EQ(at(15, 15), QColor(Qt::gray).rgb());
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

// Within the rounding of blending in premultiplied colours.
bool near(QRgb pixel, QColor colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 2 && std::abs(qGreen(pixel) - colour.green()) <= 2 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 2;
}

// The shape as Qt hands it to the window system at a scale factor: each rectangle scaled and rounded.
QRegion scaledShape(const QRegion& shape, double scale) {
    QRegion scaled;
    for (const QRect& rect : shape) {
        scaled += QRectF(rect.left() * scale, rect.top() * scale, rect.width() * scale, rect.height() * scale)
                      .toRect();
    }
    return scaled;
}

TEST_F(FaceCanvasTest, AtFactorOneTheDevicePictureIsThePictureItself) {
    canvas.setScale(1);
    canvas.setWindowShape(canvas.shape());
    EXPECT_EQ(canvas.deviceImage().cacheKey(), canvas.image().cacheKey());
    EXPECT_EQ(canvas.deviceRect({3, 4, 5, 6}), QRect(3, 4, 5, 6));
    EXPECT_EQ(canvas.repaintRect({3, 4, 5, 6}), QRect(3, 4, 5, 6));
}

TEST_F(FaceCanvasTest, AScaledShapedPictureIsOpaqueExactlyInsideTheScaledShapeWithNoFringe) {
    for (const double scale : {2.0, 1.5, 1.25}) {
        canvas.setScale(scale);
        const QRegion inside = scaledShape(canvas.shape(), scale);
        canvas.setWindowShape(inside);
        const QImage& device = canvas.deviceImage();
        ASSERT_EQ(device.size(), QSize(qRound(40 * scale), qRound(30 * scale))) << scale;
        int opaque = 0;
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const QRgb pixel = device.pixel(x, y);
                ASSERT_EQ(qAlpha(pixel), inside.contains(QPoint(x, y)) ? 255 : 0)
                    << scale << " at " << x << "," << y;
                if (qAlpha(pixel) != 0) {
                    // The grey body blends only with itself: no dark and no magenta edge.
                    ASSERT_TRUE(near(pixel, Qt::gray)) << scale << " at " << x << "," << y;
                    ++opaque;
                }
            }
        }
        EXPECT_GT(opaque, 0);
    }
}

TEST_F(FaceCanvasTest, AScaledPictureIsDrawnSmoothlyAndFollowsEachChange) {
    canvas.setScale(2);
    canvas.setWindowShape(canvas.deviceShape());
    face.setPicture(ImageId::im_panel_game_a, solid({2, 2}, Qt::black));
    face.setRect(ImageId::im_panel_game_a, {14, 14, 2, 2});
    face.setVisible(ImageId::im_panel_game_a, true);
    canvas.recompose({14, 14, 2, 2});
    const QImage& device = canvas.deviceImage();
    EXPECT_EQ(QColor(device.pixel(30, 30)), QColor(Qt::black));
    EXPECT_EQ(QColor(device.pixel(26, 30)), QColor(Qt::gray));
    // The edge between black and grey is blended, not doubled.
    const int edge = qRed(device.pixel(28, 30));
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, QColor(Qt::gray).red());
    EXPECT_TRUE(canvas.deviceRect({14, 14, 2, 2}).contains(QRect(27, 27, 6, 6)));
    EXPECT_TRUE(canvas.repaintRect({14, 14, 2, 2}).contains(QRect(13, 13, 4, 4)));

    face.setVisible(ImageId::im_panel_game_a, false);
    canvas.recompose({14, 14, 2, 2});
    EXPECT_EQ(QColor(canvas.deviceImage().pixel(30, 30)), QColor(Qt::gray));
}

TEST_F(FaceCanvasTest, AnUnshapedScaledPictureKeepsItsOwnClearPixels) {
    canvas.setKey(kMagenta, false);
    canvas.setScale(2);
    canvas.setWindowShape(std::nullopt);
    EXPECT_EQ(QColor(canvas.deviceImage().pixel(0, 0)), kMagenta);
    EXPECT_EQ(QColor(canvas.deviceImage().pixel(79, 59)), kMagenta);
}

// The window shows the face at twice its size: every skin pixel is two window pixels wide, smoothly
// blended at the edges, and the shape is the face's, doubled.
TEST_F(FaceCanvasTest, AZoomedFaceIsDrawnAtItsZoomWithItsShapeScaledAlike) {
    canvas.setPlacement(2, {}, {80, 60});
    canvas.setWindowShape(canvas.deviceShape());
    face.setPicture(ImageId::im_panel_game_a, solid({2, 2}, Qt::black));
    face.setRect(ImageId::im_panel_game_a, {14, 14, 2, 2});
    face.setVisible(ImageId::im_panel_game_a, true);
    canvas.recompose(ImageId::im_panel_game_a, {14, 14, 2, 2});
    const QImage& device = canvas.deviceImage();
    ASSERT_EQ(device.size(), QSize(80, 60));
    EXPECT_EQ(QColor(device.pixel(29, 29)), QColor(Qt::black));
    EXPECT_EQ(QColor(device.pixel(25, 29)), QColor(Qt::gray));
    EXPECT_EQ(qAlpha(device.pixel(19, 29)), 0);
    EXPECT_EQ(canvas.windowShape().boundingRect(), QRect(20, 20, 40, 20));
    EXPECT_TRUE(canvas.repaintRect(ImageId::im_panel_game_a, {14, 14, 2, 2}).contains(QRect(26, 26, 8, 8)));
}

// The in-window menu's panel keeps its own size at the window's corner over a face shown at three times
// its size; when it closes, the face shows there again exactly as before, not darkened twice.
TEST_F(FaceCanvasTest, OverAZoomedFaceTheMenuKeepsItsOwnSizeAndLeavesNoTraceWhenItShrinks) {
    canvas.setKey(kMagenta, false);
    canvas.setPlacement(3, {}, {120, 90});
    const QImage before = canvas.deviceImage().copy();
    face.setPicture(ImageId::btn_game_menu_background, solid({30, 30}, QColor(0, 0, 0, 204)));
    face.setRect(ImageId::btn_game_menu_background, {0, 0, 30, 30});
    canvas.recompose(ImageId::btn_game_menu_background, {0, 0, 30, 30});
    const QImage& device = canvas.deviceImage();
    EXPECT_NE(device.pixel(29, 29), before.pixel(29, 29));
    EXPECT_EQ(device.pixel(30, 30), before.pixel(30, 30));
    EXPECT_EQ(device.pixel(31, 10), before.pixel(31, 10));

    face.setRect(ImageId::btn_game_menu_background, {0, 0, 4, 4});
    canvas.recompose(ImageId::btn_game_menu_background, {0, 0, 30, 30});
    const QImage& shrunk = canvas.deviceImage();
    EXPECT_NE(shrunk.pixel(3, 3), before.pixel(3, 3));
    EXPECT_EQ(shrunk.copy(4, 4, 116, 86), before.copy(4, 4, 116, 86));
}

// Full screen, the face covering the window lies in its middle, moved by a fraction of a pixel.
TEST_F(FaceCanvasTest, AMovedFaceIsDrawnWhereThePlacementPutsIt) {
    canvas.setKey(kMagenta, false);
    canvas.setPlacement(2, {-10, -5}, {60, 50});
    const QImage& device = canvas.deviceImage();
    ASSERT_EQ(device.size(), QSize(60, 50));
    // Skin pixel (10, 10), the body's corner, shows at window pixel (10, 15).
    EXPECT_EQ(QColor(device.pixel(11, 16)), QColor(Qt::gray));
    EXPECT_EQ(QColor(device.pixel(8, 16)), kMagenta);
    EXPECT_EQ(QColor(device.pixel(11, 13)), kMagenta);
}

} // namespace
} // namespace brelko
