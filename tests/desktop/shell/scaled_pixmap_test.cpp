#include "desktop/shell/scaled_pixmap.h"
#include "tests/support/qt_application.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace brelko {
namespace {

// A 4 x 2 picture, black on the left half and white on the right.
QImage halves() {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 2; ++y) {
        image.setPixelColor(0, y, Qt::black);
        image.setPixelColor(1, y, Qt::black);
    }
    return image;
}

TEST(ScaledPixmapTest, AtFactorTwoAPictureKeepsItsLogicalSizeInSmoothlyScaledDevicePixels) {
    qputenv("QT_SCALE_FACTOR", "2");
    test::QtApplication app;
    QWidget widget;
    ASSERT_EQ(widget.devicePixelRatioF(), 2);
    const QPixmap pixmap = scaledPixmap(halves(), widget);
    EXPECT_EQ(pixmap.devicePixelRatio(), 2);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(4, 2));
    const QImage device = pixmap.toImage();
    ASSERT_EQ(device.size(), QSize(8, 4));
    EXPECT_EQ(device.pixelColor(0, 1), QColor(Qt::black));
    EXPECT_EQ(device.pixelColor(7, 1), QColor(Qt::white));
    // Blended where the halves meet, not doubled.
    const int edge = device.pixelColor(3, 1).red();
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

} // namespace
} // namespace brelko
