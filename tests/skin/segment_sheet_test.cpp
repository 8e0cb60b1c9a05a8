#include "skin/segment_sheet.h"

#include <gtest/gtest.h>

namespace brelko::skin {
namespace {

// The placed picture's alpha at a point of the face; 0 outside it.
int alphaAt(const SkinPicture& segment, QPoint face) {
    const QPoint local = face - segment.rect.topLeft();
    return segment.at(1).rect().contains(local) ? qAlpha(segment.at(1).pixel(local)) : 0;
}

TEST(SegmentSheet, LaterSegmentsGiveWayWithAGapAndAreCroppedToWhatIsLeft) {
    SegmentSheet sheet;
    sheet.add("first", [](QPainter& p) { p.drawRect(QRect(100, 100, 20, 10)); });
    sheet.add("second", [](QPainter& p) { p.drawRect(QRect(110, 100, 30, 10)); });
    const auto& segments = sheet.segments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].rect, QRect(100, 100, 20, 10));
    // The second keeps a one-pixel gap from the first: column 120 stays clear, column 121 is drawn.
    EXPECT_EQ(segments[1].rect, QRect(121, 100, 19, 10));
    EXPECT_EQ(alphaAt(segments[1], QPoint(120, 105)), 0);
    EXPECT_EQ(alphaAt(segments[1], QPoint(121, 105)), 255);
    EXPECT_EQ(segments[1].at(1).size(), segments[1].rect.size());
}

TEST(SegmentSheet, ReservedPixelsAreKeptFreeButMakeNoSegment) {
    SegmentSheet sheet;
    QImage eight(10, 10, QImage::Format_ARGB32);
    eight.fill(Qt::transparent);
    eight.setPixel(5, 5, qRgba(0, 0, 0, 255));
    sheet.reserve(eight, QPoint(50, 50));
    sheet.add("over", [](QPainter& p) { p.drawRect(QRect(50, 50, 10, 10)); });
    ASSERT_EQ(sheet.segments().size(), 1u);
    const SkinPicture& over = sheet.segments()[0];
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            EXPECT_EQ(alphaAt(over, QPoint(55 + dx, 55 + dy)), 0) << dx << "," << dy;
        }
    }
    EXPECT_EQ(alphaAt(over, QPoint(53, 55)), 255);
    EXPECT_EQ(over.rect, QRect(50, 50, 10, 10));
}

// Drawn again at each density, a segment keeps the rectangle and the gaps worked out at 1x: the
// reserved pixel and the gap around it stay clear in all of its device pixels, the ink beside them is
// solid, and the picture is the density times the rectangle.
TEST(SegmentSheet, EachDensityKeepsTheGapsAndTheRectangleOfTheOneXPicture) {
    SegmentSheet sheet;
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(qRgba(0, 0, 0, 255));
    sheet.reserve(dot, QPoint(55, 55));
    sheet.add("over", [](QPainter& p) { p.drawEllipse(QRectF(50, 50, 10, 10)); });
    const SkinPicture& over = sheet.segments()[0];
    for (const int density : {2, 3, 4}) {
        const QImage& dense = over.at(density);
        ASSERT_EQ(dense.size(), over.rect.size() * density) << density;
        const auto alpha = [&](QPoint face, int dx, int dy) {
            return qAlpha(dense.pixel((face - over.rect.topLeft()) * density + QPoint(dx, dy)));
        };
        for (int dy = 0; dy < density; ++dy) {
            for (int dx = 0; dx < density; ++dx) {
                for (const QPoint gap : {QPoint(54, 54), QPoint(55, 55), QPoint(56, 56), QPoint(54, 56)}) {
                    EXPECT_EQ(alpha(gap, dx, dy), 0) << density << " at " << gap.x() << "," << gap.y();
                }
                EXPECT_EQ(alpha(QPoint(53, 55), dx, dy), 255) << density;
            }
        }
    }
}

// The pixels of a row that are neither clear nor opaque.
int partlyCovered(const QImage& image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        const int alpha = qAlpha(image.pixel(x, y));
        count += alpha != 0 && alpha != 255 ? 1 : 0;
    }
    return count;
}

// An edge leaning a third of a pixel a row, antialiased, is part-covered in every row at 1x, one pixel on
// each side. The higher densities, which are enlarged further on large screens, narrow it: most of their
// rows cross from clear to opaque at once.
TEST(SegmentSheet, TheHigherDensitiesNarrowTheirEdges) {
    SegmentSheet sheet;
    sheet.add("leaning", [](QPainter& p) {
        p.drawPolygon(QPolygonF({{100, 100}, {110, 100}, {120, 130}, {110, 130}}));
    });
    const SkinPicture& leaning = sheet.segments()[0];
    for (const int density : {1, 2, 3, 4}) {
        const QImage& picture = leaning.at(density);
        int partRows = 0;
        int rows = 0;
        for (int y = density; y < picture.height() - density; ++y) {
            const int part = partlyCovered(picture, y);
            EXPECT_LE(part, 2) << density << " row " << y;
            partRows += part > 0 ? 1 : 0;
            ++rows;
        }
        if (density == 1) {
            EXPECT_EQ(partRows, rows);
        } else {
            EXPECT_LE(partRows, rows / 2) << density;
        }
    }
}

TEST(SegmentSheet, DrawnBoundsFindTheOpaquePixelsOnly) {
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    EXPECT_TRUE(drawnBounds(image).isNull());
    image.setPixel(2, 1, qRgba(0, 0, 0, 1));
    image.setPixel(6, 4, qRgba(0, 0, 0, 200));
    EXPECT_EQ(drawnBounds(image), QRect(QPoint(2, 1), QPoint(6, 4)));
}

} // namespace
} // namespace brelko::skin
