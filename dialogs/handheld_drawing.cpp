#include "dialogs/handheld_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brelko {

namespace {

void drawRoundButton(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    shine.setColorAt(0.0, QColor(236, 98, 80));
    shine.setColorAt(1.0, QColor(150, 28, 22));
    painter.setPen(QPen(QColor(70, 14, 10), radius * 0.12));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
}

void drawPillButton(QPainter& painter, const QRectF& rect) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 44));
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
}

// A little runner between two rows of parcels, in the dark of lit LCD segments.
void drawScreenScene(QPainter& painter, const QRectF& lcd) {
    const QColor ink(44, 52, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal cell = lcd.width() / 12;
    for (int i = 0; i < 4; ++i) {
        painter.drawRect(QRectF(lcd.left() + cell * (1.2 + 2.4 * i), lcd.top() + lcd.height() * 0.32,
                                cell * 0.8, cell * 0.55));
        painter.drawRect(QRectF(lcd.left() + cell * (2.4 + 2.4 * i), lcd.top() + lcd.height() * 0.78,
                                cell * 0.8, cell * 0.55));
    }
    const QPointF head(lcd.left() + lcd.width() * 0.42, lcd.top() + lcd.height() * 0.46);
    painter.drawEllipse(head, cell * 0.35, cell * 0.35);
    painter.setPen(QPen(ink, cell * 0.22, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(head + QPointF(0, cell * 0.3), head + QPointF(0, cell * 1.1));
    painter.drawLine(head + QPointF(0, cell * 1.1), head + QPointF(-cell * 0.4, cell * 1.6));
    painter.drawLine(head + QPointF(0, cell * 1.1), head + QPointF(cell * 0.4, cell * 1.6));
    painter.drawLine(head + QPointF(-cell * 0.5, cell * 0.6), head + QPointF(cell * 0.5, cell * 0.5));
    // The four clock digits in the top-right corner.
    painter.setPen(QPen(ink, cell * 0.12));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        painter.drawRect(
            QRectF(lcd.right() - cell * (4.4 - i * 1.0), lcd.top() + cell * 0.3, cell * 0.6, cell * 0.9));
    }
}

} // namespace

void drawHandheld(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = area.width() / 40;

    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0.0, QColor(232, 228, 218));
    body.setColorAt(1.0, QColor(188, 182, 170));
    painter.setPen(QPen(QColor(96, 92, 84), unit * 0.3));
    painter.setBrush(body);
    painter.drawRoundedRect(area, unit * 2.2, unit * 2.2);

    // The maroon band and the name across the top.
    const QRectF band(area.left() + unit * 1.5, area.top() + unit * 1.4, area.width() - unit * 3, unit * 2.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 30, 38));
    painter.drawRoundedRect(band, unit * 0.6, unit * 0.6);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
    title.setPixelSize(qMax(6, qRound(unit * 1.8)));
    title.setLetterSpacing(QFont::PercentageSpacing, 115);
    painter.setFont(title);
    painter.setPen(QColor(246, 226, 170));
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("BRELKO"));

    // The screen: a dark bezel round a pale LCD.
    const QRectF bezel(area.left() + unit * 8, area.top() + unit * 5, unit * 24, unit * 18);
    painter.setBrush(QColor(58, 56, 60));
    painter.drawRoundedRect(bezel, unit * 1.0, unit * 1.0);
    const QRectF lcd = bezel.adjusted(unit * 1.4, unit * 1.4, -unit * 1.4, -unit * 1.4);
    QLinearGradient glass(lcd.topLeft(), lcd.bottomRight());
    glass.setColorAt(0.0, QColor(208, 214, 190));
    glass.setColorAt(1.0, QColor(182, 190, 164));
    painter.setBrush(glass);
    painter.drawRect(lcd);
    drawScreenScene(painter, lcd);

    // Two direction buttons on each side of the screen.
    const qreal radius = unit * 1.9;
    drawRoundButton(painter, QPointF(area.left() + unit * 4, area.top() + unit * 10), radius);
    drawRoundButton(painter, QPointF(area.left() + unit * 4, area.top() + unit * 17.5), radius);
    drawRoundButton(painter, QPointF(area.right() - unit * 4, area.top() + unit * 10), radius);
    drawRoundButton(painter, QPointF(area.right() - unit * 4, area.top() + unit * 17.5), radius);

    // Game A, Game B and Time under the screen.
    for (int i = 0; i < 3; ++i) {
        drawPillButton(painter, QRectF(area.left() + unit * (11.5 + i * 6.5), area.top() + unit * 25,
                                       unit * 4, unit * 1.3));
    }
    painter.restore();
}

} // namespace brelko
