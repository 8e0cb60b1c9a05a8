#include "skin/device_body.h"

#include "skin/buttons.h"
#include "skin/densities.h"
#include "skin/layout.h"
#include "skin/palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace brelko::skin {

namespace {

constexpr double kGhostOpacity = 0.075;

QFont font(int pixelSize, bool bold, bool italic = false, double spacing = 100) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setLetterSpacing(QFont::PercentageSpacing, spacing);
    return f;
}

// The outer edge is filled without antialiasing on the empty picture, so every pixel is either wholly
// the dark rim or wholly see-through: no half-blended key colour can fringe the outline.
void drawShell(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 14, 12));
    p.drawRoundedRect(kBody, kBodyRadius, kBodyRadius);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient plastic(0, kBody.top(), 0, kBody.bottom());
    plastic.setColorAt(0, QColor(214, 86, 62));
    plastic.setColorAt(0.5, QColor(192, 62, 44));
    plastic.setColorAt(1, QColor(150, 42, 32));
    p.setBrush(plastic);
    p.drawRoundedRect(QRectF(kBody).adjusted(2, 2, -2, -2), kBodyRadius - 2, kBodyRadius - 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 190, 170, 90), 1.5));
    p.drawRoundedRect(QRectF(kBody).adjusted(4.5, 4.5, -4.5, -4.5), kBodyRadius - 4, kBodyRadius - 4);
}

void drawPlate(QPainter& p) {
    QLinearGradient metal(kPlate.topLeft(), kPlate.bottomRight());
    metal.setColorAt(0, QColor(236, 237, 239));
    metal.setColorAt(0.45, QColor(204, 207, 212));
    metal.setColorAt(1, QColor(168, 172, 178));
    p.setPen(QPen(QColor(90, 40, 32), 1.5));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(kPlate), 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 35), 1.0));
    for (int y = kPlate.top() + 6; y < kPlate.bottom() - 4; y += 3) {
        p.drawLine(kPlate.left() + 10, y, kPlate.right() - 10, y);
    }
    p.setPen(QPen(QColor(40, 48, 60), 1.5));
    p.setBrush(QColor(35, 46, 61));
    p.drawRoundedRect(QRectF(kBezel), 10, 10);
    p.setPen(QPen(QColor(201, 164, 74), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(kBezel).adjusted(4, 4, -4, -4), 7, 7);
}

void drawGlass(QPainter& p) {
    QLinearGradient glass(0, kLcd.top(), 0, kLcd.bottom());
    glass.setColorAt(0, kGlassTop);
    glass.setColorAt(1, kGlassBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(kLcd);
}

// The art printed behind the liquid crystal: the two paths with their grass, arrows for the way the
// ducklings walk, the pond they head for and the word MISS before the marks.
void drawPrintedArt(QPainter& p) {
    p.save();
    p.setClipRect(kLcd);
    p.setPen(QPen(kPrint, 1.0, Qt::DashLine));
    for (int row = 1; row <= 2; ++row) {
        const int y = kRows[row].groundY;
        p.drawLine(kLcd.left() + 8, y, kLcd.right() - 8, y);
    }
    // The pond at the end of each path, cut off by the edge of the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(kPrintWater);
    p.drawEllipse(QPointF(kLcd.right() + 4, kRows[1].groundY - 3), 14, 7);
    p.drawEllipse(QPointF(kLcd.left() - 4, kRows[2].groundY - 3), 14, 7);
    p.setPen(QPen(kPrintGrass, 1.0));
    for (int row = 1; row <= 2; ++row) {
        const int y = kRows[row].groundY;
        for (int cell = 1; cell <= 10; cell += 3) {
            const double x = cellCenterX(cell) + 14;
            p.drawLine(QPointF(x - 2, y), QPointF(x - 3, y - 3));
            p.drawLine(QPointF(x, y), QPointF(x, y - 4));
            p.drawLine(QPointF(x + 2, y), QPointF(x + 3, y - 3));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kPrint);
    const double arrowY1 = kRows[1].groundY - 8;
    const double arrowY2 = kRows[2].groundY - 8;
    p.drawPolygon(QPolygonF({{134, arrowY1 - 4}, {141, arrowY1}, {134, arrowY1 + 4}}));
    p.drawPolygon(QPolygonF({{kLcd.right() - 3.0, arrowY2 - 4},
                             {kLcd.right() - 10.0, arrowY2},
                             {kLcd.right() - 3.0, arrowY2 + 4}}));
    p.setFont(font(8, true, false, 110));
    p.setPen(kPrint);
    p.drawText(QRect(146, kMissMarkTop - 1, 46, 13), Qt::AlignLeft | Qt::AlignVCenter, "MISS");
    p.setPen(QPen(kPrint, 1.0));
    p.drawLine(kLcd.left() + 10, 96, kLcd.right() - 10, 96);
    p.restore();
}

void drawGhosts(QPainter& p, const std::vector<SkinPicture>& segments, const QImage& eight, int density) {
    p.save();
    p.setOpacity(kGhostOpacity);
    for (const SkinPicture& segment : segments) {
        p.drawImage(segment.rect.topLeft(), segment.at(density));
    }
    for (int position = 1; position <= 4; ++position) {
        p.drawImage(QPoint(kDigitLeft[position], kDigitTop), eight);
    }
    p.restore();
}

void drawGlassEdge(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 26, 34), 1.0));
    p.drawRect(QRectF(kLcd).adjusted(-0.5, -0.5, 0.5, 0.5));
}

void drawLabels(QPainter& p) {
    p.setPen(QColor(176, 48, 36));
    p.setFont(font(11, true, false, 130));
    p.drawText(QRect(kPlate.left(), kPlate.top() + 2, kPlate.width(), 18), Qt::AlignCenter, "DUCKLING GATE");
    p.setPen(QColor(35, 46, 61));
    p.setFont(font(22, true, true, 112));
    p.drawText(QRect(kPlate.left(), kBezel.bottom() + 4, kPlate.width(), 28), Qt::AlignCenter, "BRELKO");
    p.setFont(font(8, true, false, 140));
    p.setPen(QColor(90, 96, 106));
    p.drawText(QRect(kPlate.left(), kBezel.bottom() + 31, kPlate.width(), 12), Qt::AlignCenter,
               "GAME & CLOCK  \u00b7  MODEL DG-50");

    p.setPen(QColor(255, 236, 224));
    p.setFont(font(8, true, false, 105));
    const QRect pills[] = {kGameAButton, kGameBButton, kTimeButton};
    const char* names[] = {"GAME A", "GAME B", "TIME"};
    for (int i = 0; i < 3; ++i) {
        p.drawText(QRect(kPlate.right() + 3, pills[i].top() - 2, pills[i].left() - kPlate.right() - 8,
                         pills[i].height() + 4),
                   Qt::AlignRight | Qt::AlignVCenter, names[i]);
    }
    p.drawText(QRect(kSetCenter.x() - 20, kSetCenter.y() + 10, 40, 11), Qt::AlignCenter, "SET");
}

// The speaker behind a grille of holes above the SET key.
void drawGrille(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            const QPointF centre(34 + col * 10 + (row % 2) * 5, 26 + row * 8);
            p.setBrush(QColor(255, 190, 170, 70));
            p.drawEllipse(centre + QPointF(0, 0.8), 2.3, 2.3);
            p.setBrush(QColor(46, 16, 12));
            p.drawEllipse(centre, 2.2, 2.2);
        }
    }
}

void drawButtons(QPainter& p, int density) {
    for (const DeviceButton& button : deviceButtons()) {
        p.drawImage(button.rect.topLeft(), buttonPicture(button, false, density));
    }
}

} // namespace

QImage deviceBody(const std::vector<SkinPicture>& segments, const QImage& eight, int density) {
    QImage body = densityCanvas(QSize(kFaceWidth, kFaceHeight), density, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&body);
        drawShell(p);
        drawPlate(p);
        drawGlass(p);
        drawPrintedArt(p);
        drawGhosts(p, segments, eight, density);
        drawGlassEdge(p);
        drawLabels(p);
        drawGrille(p);
        drawButtons(p, density);
    }
    QImage out = body.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = kKeyColour.rgb() & 0x00ffffffu;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(line[x]) == 0) {
                line[x] = key;
            }
        }
    }
    return out;
}

QImage litDevice(const QImage& body, const std::vector<SkinPicture>& segments, const QImage& eight,
                 int density) {
    QImage lit = body.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&lit);
    for (const SkinPicture& segment : segments) {
        p.drawImage(segment.rect.topLeft(), segment.at(density));
    }
    for (int position = 1; position <= 4; ++position) {
        p.drawImage(QPoint(kDigitLeft[position], kDigitTop), eight);
    }
    p.drawImage(kLcd.topLeft(), glassSheen(density));
    return lit;
}

QImage glassSheen(int density) {
    QImage sheen = densityCanvas(kLcd.size(), density, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient band(0, 0, kLcd.width(), kLcd.height());
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.18, QColor(255, 255, 255, 26));
    band.setColorAt(0.32, QColor(255, 255, 255, 6));
    band.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(band);
    p.drawRect(QRect(QPoint(0, 0), kLcd.size()));
    QLinearGradient shadow(0, 0, 0, 5);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawRect(0, 0, kLcd.width(), 5);
    return sheen.convertToFormat(QImage::Format_ARGB32);
}

} // namespace brelko::skin
