#include "skin/theme.h"

#include "skin/layout.h"
#include "skin/palette.h"

#include <string>

namespace brelko::skin {

namespace {

// Paints with the x axis turned towards the station's gate, so one drawing serves both rows.
struct Facing {
    QPainter& p;
    Facing(QPainter& painter, double x, int direction) : p(painter) {
        p.save();
        p.translate(x, 0);
        p.scale(direction, 1);
    }
    ~Facing() { p.restore(); }
};

void limb(QPainter& p, QPointF from, QPointF to, double width) {
    p.save();
    p.setPen(QPen(p.brush().color(), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.restore();
}

void clearDot(QPainter& p, QPointF centre, double radius) {
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(centre, radius, radius);
    p.setCompositionMode(mode);
}

// Head with a peaked cap, a buttoned jacket and two legs with boots.
void drawKeeperBody(QPainter& p, double feet) {
    p.drawRoundedRect(QRectF(-5.5, feet - 11, 4.2, 11), 1.5, 1.5);
    p.drawRoundedRect(QRectF(1.3, feet - 11, 4.2, 11), 1.5, 1.5);
    p.drawRoundedRect(QRectF(-6, feet - 2.6, 5.5, 2.6), 1.2, 1.2);
    p.drawRoundedRect(QRectF(1.3, feet - 2.6, 5.8, 2.6), 1.2, 1.2);
    p.drawRoundedRect(QRectF(-6.5, feet - 25, 13, 14.5), 3, 3);
    clearDot(p, QPointF(0.5, feet - 20), 0.9);
    clearDot(p, QPointF(0.5, feet - 15.5), 0.9);
    p.drawEllipse(QPointF(0, feet - 31.5), 5.6, 5.6);
    p.drawRoundedRect(QRectF(-6, feet - 38.5, 12, 4), 2, 2);
    p.drawRect(QRectF(2, feet - 36, 6.5, 1.8));
    clearDot(p, QPointF(2.6, feet - 31.5), 1.0);
}

// Both arms raised, holding the opened gate bar above the head.
void drawArmsUp(QPainter& p, double top, double feet) {
    limb(p, {8.5, feet - 22}, {11, top + 7}, 3.2);
    limb(p, {-8.5, feet - 22}, {-11, top + 7}, 3.2);
    p.drawRoundedRect(QRectF(-15, top, 30, 4.5), 2, 2);
    for (double x = -9; x <= 9; x += 6) {
        clearDot(p, QPointF(x, top + 2.25), 1.0);
    }
}

// Arms low, reaching for the closed gate ahead.
void drawArmsDown(QPainter& p, double feet) {
    limb(p, {8.8, feet - 22}, {12.5, feet - 13}, 3.2);
    limb(p, {-8.8, feet - 22}, {-10.5, feet - 13}, 3.2);
}

// The closed gate: a post with a round knob, banded like a barrier.
void drawGate(QPainter& p, double laneTop, double ground) {
    p.drawRoundedRect(QRectF(-3, laneTop - 4, 6, ground - laneTop + 3), 1.5, 1.5);
    p.drawEllipse(QPointF(0, laneTop - 6.5), 2.6, 2.6);
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (double y = laneTop + 1; y < ground - 2; y += 5) {
        p.drawRect(QRectF(-3, y, 6, 1.4));
    }
    p.setCompositionMode(mode);
}

std::string stationName(const char* prefix, int row, int column, const char* suffix = "") {
    return std::string(prefix) + std::to_string(row) + std::to_string(column) + suffix;
}

} // namespace

void drawDuckling(QPainter& p, double x, double top, int direction) {
    Facing facing(p, x, direction);
    p.drawEllipse(QPointF(-1.5, top + 10.5), 6.8, 4.8);
    p.drawPolygon(QPolygonF({{-7, top + 9}, {-9.5, top + 5.5}, {-4.5, top + 7}}));
    p.drawEllipse(QPointF(3.6, top + 4.2), 3.7, 3.7);
    p.drawPolygon(QPolygonF({{6.5, top + 3.3}, {9.2, top + 4.8}, {6.5, top + 6}}));
    clearDot(p, QPointF(4.4, top + 3.4), 0.8);
    limb(p, {-3, top + 14.5}, {-3.5, top + 16.6}, 1.4);
    limb(p, {1, top + 14.5}, {1.5, top + 16.6}, 1.4);
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(-2.5, top + 9.8), 3.2, 1.6);
    p.setCompositionMode(mode);
    p.drawEllipse(QPointF(-2.5, top + 9.8), 2.2, 0.7);
}

void drawTumbledDuckling(QPainter& p, double x, double top, int direction) {
    Facing facing(p, x, direction);
    p.save();
    p.translate(0, top + 8);
    p.rotate(165);
    p.scale(0.85, 0.85);
    drawDuckling(p, 0, -8.5, 1);
    p.restore();
    for (const QPointF star : {QPointF(9.5, top + 3), QPointF(-11, top + 2.5)}) {
        p.drawPolygon(QPolygonF({star + QPointF(0, -2.8), star + QPointF(0.8, -0.8), star + QPointF(2.8, 0),
                                 star + QPointF(0.8, 0.8), star + QPointF(0, 2.8), star + QPointF(-0.8, 0.8),
                                 star + QPointF(-2.8, 0), star + QPointF(-0.8, -0.8)}));
    }
}

void drawKeeper(QPainter& p, double x, double feet, int direction, bool armsUp) {
    Facing facing(p, x, direction);
    drawKeeperBody(p, feet);
    if (armsUp) {
        drawArmsUp(p, feet - 48, feet);
    } else {
        drawArmsDown(p, feet);
        p.translate(kCellPitch / 2.0, 0);
        drawGate(p, feet + 2, feet + 20);
    }
}

void addGameSegments(SegmentSheet& sheet) {
    for (int row = 1; row <= 2; ++row) {
        const RowBand& band = kRows[row];
        for (int column : {4, 7}) {
            const double x = cellCenterX(column);
            sheet.add(stationName("im_hero_", row, column), [&](QPainter& p) {
                Facing facing(p, x, band.direction);
                drawKeeperBody(p, band.feetY);
            });
            sheet.add(stationName("im_hero_", row, column, "_up"), [&](QPainter& p) {
                Facing facing(p, x, band.direction);
                drawArmsUp(p, band.heroTop, band.feetY);
            });
            sheet.add(stationName("im_hero_", row, column, "_down"), [&](QPainter& p) {
                Facing facing(p, x, band.direction);
                drawArmsDown(p, band.feetY);
            });
            sheet.add(stationName("im_obstacle_", row, column), [&](QPainter& p) {
                Facing facing(p, gateCenterX(row, column), 1);
                drawGate(p, band.laneTop, band.groundY);
            });
            sheet.add(stationName("im_miss_", row, column),
                      [&](QPainter& p) { drawTumbledDuckling(p, x, band.missTop, band.direction); });
        }
        for (int cell = 1; cell <= 10; ++cell) {
            sheet.add(stationName("im_item_", row, cell),
                      [&](QPainter& p) { drawDuckling(p, cellCenterX(cell), band.laneTop, band.direction); });
        }
    }
}

} // namespace brelko::skin
