#include "skin/backdrop.h"

#include "skin/densities.h"
#include "skin/theme.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <random>

namespace brelko::skin {

namespace {

constexpr int kBackdropWidth = 1280;
constexpr int kBackdropHeight = 960;
constexpr int kDeskTop = 560;

void drawWall(QPainter& p) {
    QLinearGradient wall(0, 0, 0, kDeskTop);
    wall.setColorAt(0, QColor(58, 66, 84));
    wall.setColorAt(1, QColor(112, 110, 118));
    p.fillRect(0, 0, kBackdropWidth, kDeskTop, wall);
    QRadialGradient light(QPointF(980, 180), 620);
    light.setColorAt(0, QColor(255, 214, 160, 120));
    light.setColorAt(1, QColor(255, 214, 160, 0));
    p.fillRect(0, 0, kBackdropWidth, kDeskTop, light);
    // Sunlight through a four-paned window, falling slanted across the wall: each pane drawn as a few
    // widening, faint layers so its edges come out soft.
    p.save();
    p.translate(760, 70);
    p.shear(-0.35, 0);
    p.setPen(Qt::NoPen);
    for (int pane = 0; pane < 4; ++pane) {
        const QRectF glass((pane % 2) * 184, (pane / 2) * 214, 150, 180);
        for (int layer = 0; layer < 6; ++layer) {
            p.setBrush(QColor(255, 226, 180, 11));
            p.drawRoundedRect(glass.adjusted(-layer * 2, -layer * 2, layer * 2, layer * 2), 6 + layer * 2,
                              6 + layer * 2);
        }
    }
    p.restore();
}

// Planks of warm wood with grain lines from a fixed seed, so every run draws the same desk.
void drawDesk(QPainter& p) {
    QLinearGradient wood(0, kDeskTop, 0, kBackdropHeight);
    wood.setColorAt(0, QColor(150, 96, 58));
    wood.setColorAt(1, QColor(96, 56, 32));
    p.fillRect(0, kDeskTop, kBackdropWidth, kBackdropHeight - kDeskTop, wood);
    p.fillRect(0, kDeskTop, kBackdropWidth, 6, QColor(190, 132, 86));
    std::mt19937 grain(1975);
    for (int line = 0; line < 260; ++line) {
        const double y =
            kDeskTop + 8 + static_cast<double>(grain() % 10000) / 10000.0 * (kBackdropHeight - kDeskTop);
        const double x = static_cast<double>(grain() % kBackdropWidth);
        const double length = 120 + static_cast<double>(grain() % 480);
        const int shade = static_cast<int>(grain() % 40);
        p.setPen(QPen(QColor(60 + shade, 34 + shade / 2, 18, 60), 1.0 + (grain() % 3) * 0.5));
        p.drawLine(QPointF(x, y), QPointF(x + length, y + (static_cast<int>(grain() % 7) - 3) * 0.8));
    }
    p.setPen(QPen(QColor(60, 34, 20, 110), 2));
    for (int seam = 1; seam < 4; ++seam) {
        const int y = kDeskTop + seam * (kBackdropHeight - kDeskTop) / 4;
        p.drawLine(0, y, kBackdropWidth, y);
    }
    QRadialGradient glow(QPointF(640, 760), 520);
    glow.setColorAt(0, QColor(255, 220, 170, 60));
    glow.setColorAt(1, QColor(255, 220, 170, 0));
    p.fillRect(0, kDeskTop, kBackdropWidth, kBackdropHeight - kDeskTop, glow);
}

void drawVignette(QPainter& p) {
    QRadialGradient vignette(QPointF(kBackdropWidth / 2.0, kBackdropHeight / 2.0), kBackdropWidth * 0.75);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(0, 0, kBackdropWidth, kBackdropHeight, vignette);
}

} // namespace

QImage backdropPicture(int density) {
    QImage picture = densityCanvas(QSize(kBackdropWidth, kBackdropHeight), density, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawWall(p);
    drawDesk(p);
    drawVignette(p);
    return picture;
}

QImage logoPicture(int density) {
    QImage logo = densityCanvas(QSize(300, 86), density, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(4, 4, 292, 78), 16, 16);
    p.save();
    p.translate(48, 20);
    p.scale(2.4, 2.4);
    p.setBrush(QColor(250, 206, 70));
    drawDuckling(p, 0, 0, 1);
    p.restore();
    QFont title("Liberation Sans");
    title.setPixelSize(40);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRect(92, 10, 200, 48), Qt::AlignLeft | Qt::AlignVCenter, "BRELKO");
    p.setPen(QColor(255, 248, 236));
    p.drawText(QRect(90, 8, 200, 48), Qt::AlignLeft | Qt::AlignVCenter, "BRELKO");
    QFont subtitle("Liberation Sans");
    subtitle.setPixelSize(14);
    subtitle.setBold(true);
    subtitle.setLetterSpacing(QFont::PercentageSpacing, 130);
    p.setFont(subtitle);
    p.setPen(QColor(250, 206, 70));
    p.drawText(QRect(92, 54, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, "DUCKLING GATE");
    return logo.convertToFormat(QImage::Format_ARGB32);
}

} // namespace brelko::skin
