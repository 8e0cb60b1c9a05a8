#include "skin/buttons.h"

#include "skin/densities.h"
#include "skin/layout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace brelko::skin {

namespace {

constexpr int kRim = 3;

QRect roundRect(QPoint centre, int radius) {
    return QRect(centre.x() - radius - kRim, centre.y() - radius - kRim, 2 * (radius + kRim) + 1,
                 2 * (radius + kRim) + 1);
}

// A round plastic key: a dark well, a domed cap catching the light from the top left. Pressed, the cap
// sinks into the well, darker and a pixel lower, with the well's shadow over its top edge.
void drawRound(QPainter& p, QRectF box, bool pressed) {
    const QPointF c = box.center();
    const double well = box.width() / 2;
    const double r = well - kRim;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 22, 18));
    p.drawEllipse(c, well, well);
    const QPointF capCentre = pressed ? c + QPointF(0, 1) : c;
    const double capRadius = pressed ? r - 0.8 : r;
    QRadialGradient dome(capCentre + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    dome.setColorAt(0, pressed ? QColor(222, 160, 52) : QColor(255, 226, 120));
    dome.setColorAt(0.55, pressed ? QColor(196, 128, 34) : QColor(243, 182, 56));
    dome.setColorAt(1, pressed ? QColor(150, 92, 22) : QColor(204, 130, 30));
    p.setBrush(dome);
    p.drawEllipse(capCentre, capRadius, capRadius);
    if (pressed) {
        // The rim's shadow falls over the sunken cap's upper edge.
        QPainterPath cap;
        cap.addEllipse(capCentre, capRadius, capRadius);
        p.save();
        p.setClipPath(cap);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 24, 8, 150), 4.0));
        p.drawEllipse(capCentre + QPointF(0, 2.5), capRadius + 1.5, capRadius + 1.5);
        p.restore();
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 250, 220, 150), 1.6));
        p.drawArc(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 100 * 16, 70 * 16);
        p.setPen(QPen(QColor(120, 70, 10, 120), 1.2));
        p.drawArc(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), 220 * 16, 100 * 16);
    }
}

// A small rubber pill key in a dark slot.
void drawPill(QPainter& p, QRectF box, bool pressed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 20, 16));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const QRectF cap = box.adjusted(2, pressed ? 2.6 : 1.6, -2, pressed ? -1.4 : -2.4);
    QLinearGradient shade(cap.topLeft(), cap.bottomLeft());
    shade.setColorAt(0, pressed ? QColor(70, 76, 84) : QColor(132, 140, 150));
    shade.setColorAt(1, pressed ? QColor(40, 44, 50) : QColor(64, 70, 78));
    p.setBrush(shade);
    p.drawRoundedRect(cap, cap.height() / 2, cap.height() / 2);
    if (!pressed) {
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        p.drawLine(QPointF(cap.left() + cap.height() / 2, cap.top() + 1.2),
                   QPointF(cap.right() - cap.height() / 2, cap.top() + 1.2));
    }
}

} // namespace

const std::vector<DeviceButton>& deviceButtons() {
    static const std::vector<DeviceButton> buttons = {
        {"game_a", kGameAButton.adjusted(-2, -2, 2, 2), false, true},
        {"game_b", kGameBButton.adjusted(-2, -2, 2, 2), false, true},
        {"time", kTimeButton.adjusted(-2, -2, 2, 2), false, true},
        {"1_nw", roundRect(kNwCenter, kDirectionRadius), true, true},
        {"2_ne", roundRect(kNeCenter, kDirectionRadius), true, true},
        {"3_sw", roundRect(kSwCenter, kDirectionRadius), true, true},
        {"4_se", roundRect(kSeCenter, kDirectionRadius), true, true},
        {"set", roundRect(kSetCenter, kSetRadius), true, false},
    };
    return buttons;
}

QImage buttonPicture(const DeviceButton& button, bool pressed, int density) {
    QImage picture = densityCanvas(button.rect.size(), density, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, button.rect.width() - 1.0, button.rect.height() - 1.0);
    if (button.round) {
        drawRound(painter, box, pressed);
    } else {
        drawPill(painter, box, pressed);
    }
    return picture;
}

} // namespace brelko::skin
