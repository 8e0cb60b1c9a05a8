#include "skin/icon.h"

#include "skin/layout.h"
#include "skin/palette.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <numeric>
#include <vector>

namespace brelko::skin {

namespace {

constexpr double kUnits = 16;
constexpr int kDetailedFrom = 128;

// One shape of the pictogram, in units: a rounded rectangle (a circle when its radius is half its side).
struct Shape {
    QRectF rect;
    double radius;
    QColor fill;
};

const QColor kBodyRed(192, 62, 44);
const QColor kBodyEdge(110, 34, 26);
const QColor kBezel(168, 172, 178);
const QColor kButtonYellow(240, 196, 40);

// The hero, arms out, and a duckling, one character a unit, on the LCD's glass from (3, 3).
constexpr std::array<const char*, 7> kLcdPicture = {
    "...##.....", //
    "...##.....", //
    ".######...", //
    "...##...#.", //
    "...##..###", //
    "..#..#.##.", //
    "..#..#....", //
};

std::vector<Shape> pictogram() {
    std::vector<Shape> shapes = {
        {{0, 0, 16, 16}, 3, kBodyEdge},
        {{0.75, 0.75, 14.5, 14.5}, 2.4, kBodyRed},
        {{2, 1.5, 12, 10}, 1, kBezel},
        {{2.5, 2, 11, 9}, 0.5, kGlassTop},
        {{2, 11.75, 3.5, 3.5}, 1.75, kButtonYellow},
        {{10.5, 11.75, 3.5, 3.5}, 1.75, kButtonYellow},
    };
    for (std::size_t row = 0; row < kLcdPicture.size(); ++row) {
        for (int column = 0; kLcdPicture[row][column] != '\0'; ++column) {
            if (kLcdPicture[row][column] == '#') {
                shapes.push_back({{3.0 + column, 3.0 + static_cast<double>(row), 1, 1}, 0, kInk});
            }
        }
    }
    return shapes;
}

// Drawn where every unit is a whole number of pixels, so neighbouring cells meet without a seam; another
// size is scaled down from its smallest multiple that is one.
QImage drawnPictogram(int size) {
    if (size % 16 != 0) {
        const int multiple = 16 / std::gcd(size, 16);
        return drawnPictogram(size * multiple)
            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kUnits, size / kUnits);
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : pictogram()) {
        painter.setBrush(shape.fill);
        painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    }
    painter.end();
    return icon;
}

// The square of the device around its LCD in skin pixels, as wide as the LCD and its bezel's margin.
QRect faceSquare() {
    const int side = std::min({kLcd.width() + 2 * 24, kFaceWidth, kFaceHeight});
    const QPoint centre = kLcd.center();
    return QRect(centre.x() - side / 2, centre.y() - side / 2, side, side)
        .intersected(QRect(0, 0, kFaceWidth, kFaceHeight));
}

QImage croppedFace(const std::vector<QImage>& litDevices, int size) {
    const QRect square = faceSquare();
    const int density =
        std::min(static_cast<int>(litDevices.size()), (size + square.width() - 1) / square.width());
    const QImage& lit = litDevices[static_cast<std::size_t>(density - 1)];
    QImage face = lit.copy(QRect(square.topLeft() * density, square.size() * density))
                      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    face.setDevicePixelRatio(1);
    face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    const double radius = size * 3 / kUnits;
    corners.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.setClipPath(corners);
    painter.drawImage(0, 0, face);
    painter.setClipping(false);
    painter.setPen(QPen(kBodyEdge, size / 64.0));
    painter.setBrush(Qt::NoBrush);
    const double inset = size / 128.0;
    painter.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), radius, radius);
    painter.end();
    return icon;
}

QString svgNumber(double value) {
    return QString::number(value, 'g', 6);
}

} // namespace

QImage programIcon(const std::vector<QImage>& litDevices, int size, int density) {
    const int pixels = size * density;
    const QImage icon = size >= kDetailedFrom ? croppedFace(litDevices, pixels) : drawnPictogram(pixels);
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray programIconSvg() {
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\">\n");
    for (const Shape& shape : pictogram()) {
        svg +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
                .arg(svgNumber(shape.rect.x()), svgNumber(shape.rect.y()), svgNumber(shape.rect.width()),
                     svgNumber(shape.rect.height()), svgNumber(shape.radius), shape.fill.name());
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace brelko::skin
