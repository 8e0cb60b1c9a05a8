#include "desktop/drawing/device_pixels.h"
#include "desktop/drawing/face_canvas.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "tests/support/qt_application.h"

#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace brelko {
namespace {

const QColor kMagenta(255, 0, 255);

// A colour of its own for every pixel of a small picture.
QRgb colourAt(int x, int y) {
    return qRgb(40 + 20 * x, 30 + 25 * y, (x + y) % 2 == 0 ? 0 : 200);
}

QImage distinctPixels(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, colourAt(x, y));
        }
    }
    return image;
}

// A 2x picture of a 10 x 6 body whose outline steps by one of its own pixels: grey where x >= y, magenta
// elsewhere.
PictureRef steppedBody() {
    QImage body(20, 12, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            body.setPixel(x, y, x >= y ? QColor(Qt::gray).rgb() : kMagenta.rgb());
        }
    }
    return makeQtPicture(body, {}, 2);
}

class DensityDrawingTest : public testing::Test {
protected:
    void SetUp() override { test::application(); }

    void composeSteppedBody() {
        face.setPicture(ImageId::im_background, steppedBody());
        face.setRect(ImageId::im_background, {0, 0, 10, 6});
        canvas.setSize({10, 6});
        canvas.setComposition(2, true);
        canvas.setBackground(kMagenta);
        canvas.setKey(kMagenta, true);
    }

    Face face;
    FaceCanvas canvas{face};
};

// A 10 x 6 face keyed on magenta at density 2: the body a 2x picture whose outline steps by one of its
// own pixels, an indicator a 1x picture.
TEST_F(DensityDrawingTest, AtADensityItsPicturesDrawAsTheyAreAndTheOthersAsBlocks) {
    face.setPicture(ImageId::im_panel_game_a, makeQtPicture(distinctPixels({2, 2})));
    face.setRect(ImageId::im_panel_game_a, {6, 1, 2, 2});
    face.setVisible(ImageId::im_panel_game_a, true);
    composeSteppedBody();

    const QImage& composed = canvas.image();
    ASSERT_EQ(composed.size(), QSize(20, 12));
    EXPECT_EQ(canvas.size(), QSize(10, 6));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QRect indicator(12, 2, 4, 4);
            const QRgb expected = indicator.contains(x, y) ? colourAt((x - 12) / 2, (y - 2) / 2)
                                  : x >= y                 ? QColor(Qt::gray).rgb()
                                                           : 0;
            ASSERT_EQ(composed.pixel(x, y), expected) << x << ", " << y;
        }
    }
    // The window's shape at 200 % steps by one window pixel, as the 2x picture's outline does.
    canvas.setPlacement(2, {}, {20, 12});
    const QRegion shape = canvas.windowShape();
    for (const QPoint inside : {QPoint(3, 3), QPoint(4, 3), QPoint(19, 11)}) {
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << ", " << inside.y();
    }
    for (const QPoint outside : {QPoint(3, 4), QPoint(0, 1), QPoint(10, 11)}) {
        EXPECT_FALSE(shape.contains(outside)) << outside.x() << ", " << outside.y();
    }
}

// The window's shape in device pixels: at 100 % on a desktop scale of 200 % (the density's own factor) it
// is the composed outline itself, one screen pixel per step, where the mask in the window's pixels steps
// by two; at other factors each device pixel is inside exactly where the
// composed pixel under its middle is. The device picture, given that shape, is opaque exactly inside it.
TEST_F(DensityDrawingTest, TheDeviceShapeStepsByOneScreenPixelAndTheDevicePictureFillsItExactly) {
    composeSteppedBody();
    canvas.setScale(2);
    EXPECT_EQ(canvas.deviceShape(), canvas.shape());

    struct Case {
        double scale;
        double zoom;
        QSize device;
    };
    for (const Case& c :
         {Case{2, 1, {20, 12}}, Case{1.5, 1, {15, 9}}, Case{1.25, 2, {25, 15}}, Case{3, 1, {30, 18}}}) {
        canvas.setScale(c.scale);
        canvas.setPlacement(c.zoom, {}, QSize(10, 6) * c.zoom);
        const QRegion shape = canvas.deviceShape();
        canvas.setWindowShape(shape);
        const QImage& device = canvas.deviceImage();
        ASSERT_EQ(device.size(), c.device) << c.scale;
        const double factor = c.zoom * c.scale / 2;
        for (int y = 0; y < c.device.height(); ++y) {
            for (int x = 0; x < c.device.width(); ++x) {
                const int sourceX = static_cast<int>((x + 0.5) / factor);
                const int sourceY = static_cast<int>((y + 0.5) / factor);
                ASSERT_EQ(shape.contains(QPoint(x, y)), sourceX >= sourceY)
                    << c.scale << " x " << c.zoom << " at " << x << ", " << y;
                ASSERT_EQ(qAlpha(device.pixel(x, y)), sourceX >= sourceY ? 255 : 0)
                    << c.scale << " x " << c.zoom << " at " << x << ", " << y;
            }
        }
        // Qt's mask in the window's pixels holds exactly the window pixels that some device pixel of the
        // shape lies in, wholly or in part, so Qt paints all of the shape.
        const QRegion covering = coveringLogicalPixels(shape, c.scale);
        const QSize window = QSize(10, 6) * c.zoom;
        const auto first = [&c](int logical) { return static_cast<int>(std::floor(logical * c.scale)); };
        const auto last = [&c](int logical) {
            return static_cast<int>(std::ceil((logical + 1) * c.scale)) - 1;
        };
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const QRect span(QPoint(first(x), first(y)), QPoint(last(x), last(y)));
                ASSERT_EQ(covering.contains(QPoint(x, y)), shape.intersects(span))
                    << c.scale << " x " << c.zoom << " at window pixel " << x << ", " << y;
            }
        }
    }
}

// Sharp pixels at a whole factor: every device pixel is the skin pixel it lies in, so each skin pixel is
// a block of exactly that factor. Smooth drawing at the same factor blends neighbours.
TEST_F(DensityDrawingTest, SharpPixelsAreBlocksOfExactlyTheWholeFactor) {
    const QSize size(6, 4);
    face.setPicture(ImageId::im_background, makeQtPicture(distinctPixels(size)));
    face.setRect(ImageId::im_background, {0, 0, 6, 4});
    canvas.setSize(size);
    canvas.setBackground(Qt::white);
    for (const int factor : {2, 3, 4}) {
        canvas.setComposition(1, false);
        canvas.setPlacement(factor, {}, size * factor);
        const QImage& device = canvas.deviceImage();
        ASSERT_EQ(device.size(), size * factor);
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                ASSERT_EQ(device.pixel(x, y), colourAt(x / factor, y / factor))
                    << "factor " << factor << " at " << x << ", " << y;
            }
        }
        canvas.setComposition(1, true);
        EXPECT_NE(canvas.deviceImage().pixel(factor, 0), colourAt(1, 0)) << factor;
    }
}

// A picture of a density is its file's pixels, sized in the skin's pixels and counted whole in the
// budget; one whose sides are no whole number of skin pixels is refused.
TEST_F(DensityDrawingTest, APictureFileOfADensityHasItsSizeInSkinPixels) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/body@2x.png";
    ASSERT_TRUE(distinctPixels({60, 42}).save(path));
    QtPictureLoader loader;
    const std::optional<PictureSize> header = loader.headerSize(path.toStdString());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 60);
    EXPECT_EQ(header->height, 42);

    const PictureRef picture = loader.loadAt(path.toStdString(), false, 2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 30);
    EXPECT_EQ(picture->height(), 21);
    EXPECT_EQ(picture->density(), 2);
    EXPECT_EQ(dynamic_cast<const QtPicture&>(*picture).image().size(), QSize(60, 42));
    EXPECT_EQ(loader.budget().used(), 60 * 42 * 4);
    EXPECT_EQ(loader.loadAt(path.toStdString(), false, 4), nullptr);
    EXPECT_EQ(loader.headerSize((folder.path() + "/missing.png").toStdString()), std::nullopt);
}

// Full screen with pictures of a density, the face is composed straight at the window's size. The body,
// under every changing image, lets its pixels go once drawn there; a segment lit draws over it, in the
// part repainted exactly as a face drawn whole from the start, and put out leaves the face as it was; a
// change of the body after all decodes its file again.
TEST_F(DensityDrawingTest, ComposedInDevicePixelsTheBodyLetsItsPixelsGoAndEachChangeDrawsAsAWholeFace) {
    QTemporaryDir folder;
    const QString bodyFile = folder.path() + "/body@2x.png";
    ASSERT_TRUE(distinctPixels({20, 12}).save(bodyFile));
    QtPictureLoader loader;
    face.setPicture(ImageId::im_background, loader.loadAt(bodyFile.toStdString(), false, 2));
    face.setRect(ImageId::im_background, {0, 0, 10, 6});
    QImage ink(4, 4, QImage::Format_ARGB32_Premultiplied);
    ink.fill(QColor(10, 20, 30));
    face.setPicture(ImageId::im_panel_game_a, makeQtPicture(ink, {}, 2));
    face.setRect(ImageId::im_panel_game_a, {6, 1, 2, 2});
    const auto place = [](FaceCanvas& each) {
        each.setSize({10, 6});
        each.setComposition(2, true);
        each.setBackground(Qt::white);
        each.setPlacement(2.5, {0.5, 0.25}, {26, 16});
    };
    place(canvas);
    const QImage plain = canvas.deviceImage();
    ASSERT_EQ(plain.size(), QSize(26, 16));
    EXPECT_EQ(loader.budget().used(), 0);

    face.setVisible(ImageId::im_panel_game_a, true);
    canvas.recompose(ImageId::im_panel_game_a, {6, 1, 2, 2});
    QImage window = plain.copy();
    {
        QPainter painter(&window);
        canvas.paint(painter, QRegion(canvas.repaintRect(ImageId::im_panel_game_a, {6, 1, 2, 2})));
    }
    EXPECT_EQ(loader.budget().used(), 0);
    FaceCanvas whole(face);
    place(whole);
    EXPECT_EQ(window, whole.deviceImage());
    EXPECT_NE(window, plain);

    face.setVisible(ImageId::im_panel_game_a, false);
    canvas.recompose(ImageId::im_panel_game_a, {6, 1, 2, 2});
    EXPECT_EQ(canvas.deviceImage(), plain);
    canvas.recompose(ImageId::im_background, {0, 0, 10, 6});
    EXPECT_EQ(canvas.deviceImage(), plain);
}

} // namespace
} // namespace brelko
