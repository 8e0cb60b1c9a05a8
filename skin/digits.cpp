#include "skin/digits.h"

#include "skin/densities.h"
#include "skin/layout.h"
#include "skin/palette.h"

#include <QPainter>
#include <QPolygonF>

namespace brelko::skin {

namespace {

constexpr double kThickness = 4.4;
constexpr double kGap = 1.1;
// A slight forward lean, as on printed LCD digits.
constexpr double kLean = 0.06;

// A segment with pointed ends from one end point to the other, horizontal or vertical.
QPolygonF bar(QPointF from, QPointF to) {
    const double h = kThickness / 2;
    if (from.y() == to.y()) {
        const double y = from.y();
        const double x0 = from.x() + kGap;
        const double x1 = to.x() - kGap;
        return QPolygonF(
            {{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h}, {x0 + h, y + h}});
    }
    const double x = from.x();
    const double y0 = from.y() + kGap;
    const double y1 = to.y() - kGap;
    return QPolygonF({{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h}, {x - h, y0 + h}});
}

// Segments a to g, clockwise from the top, g in the middle.
constexpr unsigned char kSegmentsOf[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

} // namespace

QImage digitGlyph(int digit, int density) {
    QImage glyph =
        densityCanvas(QSize(kGlyphWidth, kGlyphHeight), density, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.setTransform(QTransform(1, 0, -kLean, 1, kLean * kGlyphHeight, 0), true);

    const double left = 2.5;
    const double right = kGlyphWidth - 3.5;
    const double top = 2.5;
    const double middle = kGlyphHeight / 2.0;
    const double bottom = kGlyphHeight - 2.5;
    const QPolygonF segments[7] = {
        bar({left, top}, {right, top}),        bar({right, top}, {right, middle}),
        bar({right, middle}, {right, bottom}), bar({left, bottom}, {right, bottom}),
        bar({left, middle}, {left, bottom}),   bar({left, top}, {left, middle}),
        bar({left, middle}, {right, middle}),
    };
    for (int s = 0; s < 7; ++s) {
        if (kSegmentsOf[digit] & (1u << s)) {
            painter.drawPolygon(segments[s]);
        }
    }
    painter.end();
    if (density > 1) {
        sharpenEdges(glyph);
    }
    return glyph;
}

} // namespace brelko::skin
