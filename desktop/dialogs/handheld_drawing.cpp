#include "desktop/dialogs/handheld_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace brelko {

namespace {

// Positions are in units of a 60 x 40 grid over the area.
class Grid {
public:
    explicit Grid(const QRectF& area) : area_(area), unit_(area.width() / 60) {}
    qreal unit() const { return unit_; }
    QPointF at(qreal x, qreal y) const { return area_.topLeft() + QPointF(x * unit_, y * unit_); }
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const { return {at(x, y), QSizeF(w * unit_, h * unit_)}; }

private:
    QRectF area_;
    qreal unit_;
};

void drawRoundButton(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    shine.setColorAt(0.0, QColor(255, 236, 140));
    shine.setColorAt(1.0, QColor(226, 150, 16));
    painter.setPen(QPen(QColor(120, 70, 8), radius * 0.1));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
}

// A little figure between two rows of items, in the dark of lit LCD segments.
void drawScreenScene(QPainter& painter, const QRectF& lcd) {
    const QColor ink(44, 52, 44);
    const qreal cell = lcd.width() / 12;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < 5; ++i) {
        painter.drawEllipse(QPointF(lcd.left() + cell * (1.3 + 2.3 * i), lcd.top() + lcd.height() * 0.5),
                            cell * 0.4, cell * 0.32);
        painter.drawEllipse(QPointF(lcd.left() + cell * (2.4 + 2.3 * i), lcd.top() + lcd.height() * 0.86),
                            cell * 0.4, cell * 0.32);
    }
    const QPointF head(lcd.left() + lcd.width() * 0.34, lcd.top() + lcd.height() * 0.55);
    painter.drawEllipse(head, cell * 0.36, cell * 0.36);
    painter.setPen(QPen(ink, cell * 0.22, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(head + QPointF(0, cell * 0.3), head + QPointF(0, cell * 1.1));
    painter.drawLine(head + QPointF(0, cell * 1.1), head + QPointF(-cell * 0.4, cell * 1.6));
    painter.drawLine(head + QPointF(0, cell * 1.1), head + QPointF(cell * 0.4, cell * 1.6));
    painter.drawLine(head + QPointF(-cell * 0.5, cell * 0.6), head + QPointF(cell * 0.5, cell * 0.5));
    // The four clock digits along the top.
    painter.setPen(QPen(ink, cell * 0.14));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        painter.drawRect(
            QRectF(lcd.left() + cell * (3.6 + i * 1.3), lcd.top() + cell * 0.5, cell * 0.8, cell * 1.3));
    }
}

} // namespace

void drawHandheld(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Grid grid(area);
    const qreal unit = grid.unit();

    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0.0, QColor(230, 92, 70));
    body.setColorAt(1.0, QColor(176, 40, 30));
    painter.setPen(QPen(QColor(96, 18, 12), unit * 0.4));
    painter.setBrush(body);
    painter.drawRoundedRect(area, unit * 3, unit * 3);

    // The silver panel with the screen and the name under it.
    QLinearGradient silver(grid.at(0, 2), grid.at(0, 38));
    silver.setColorAt(0.0, QColor(238, 238, 240));
    silver.setColorAt(1.0, QColor(196, 196, 202));
    painter.setPen(QPen(QColor(130, 130, 138), unit * 0.3));
    painter.setBrush(silver);
    painter.drawRoundedRect(grid.rect(15, 2, 30, 36), unit * 1.5, unit * 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 52, 64));
    painter.drawRoundedRect(grid.rect(17, 5, 26, 23), unit, unit);
    const QRectF lcd = grid.rect(18.4, 6.4, 23.2, 20.2);
    QLinearGradient glass(lcd.topLeft(), lcd.bottomRight());
    glass.setColorAt(0.0, QColor(212, 218, 194));
    glass.setColorAt(1.0, QColor(186, 194, 168));
    painter.setBrush(glass);
    painter.drawRect(lcd);
    drawScreenScene(painter, lcd);
    QFont name(QStringLiteral("Liberation Sans"));
    name.setBold(true);
    name.setItalic(true);
    name.setPixelSize(qMax(5, qRound(unit * 3.2)));
    painter.setFont(name);
    painter.setPen(QColor(40, 48, 72));
    painter.drawText(grid.rect(15, 29, 30, 6), Qt::AlignCenter, QStringLiteral("BRELKO"));

    // The speaker and the SET button top left, Game A, Game B and Time top right.
    painter.setBrush(QColor(60, 16, 12));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            painter.drawEllipse(grid.at(4.5 + column * 1.5 + (row % 2) * 0.75, 3.5 + row * 1.3), unit * 0.35,
                                unit * 0.35);
        }
    }
    drawRoundButton(painter, grid.at(7.5, 10), unit * 1.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(48, 50, 56));
    for (int i = 0; i < 3; ++i) {
        painter.drawRoundedRect(grid.rect(49, 3.2 + i * 3.4, 8, 2), unit, unit);
    }

    // The four direction buttons, two on each side.
    const qreal radius = unit * 4.2;
    for (qreal x : {7.5, 52.5}) {
        drawRoundButton(painter, grid.at(x, 20), radius);
        drawRoundButton(painter, grid.at(x, 31), radius);
    }
    painter.restore();
}

} // namespace brelko
