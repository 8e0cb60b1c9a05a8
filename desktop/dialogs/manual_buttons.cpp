#include "desktop/dialogs/manual_buttons.h"

#include <QPainter>

namespace brelko {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 14;

const QColor kFace(36, 92, 196);
const QColor kLight(140, 184, 255);
const QColor kDark(12, 36, 92);

// Symbols are laid out centred on the face, then moved by the shift of the look.
void drawSymbol(QPainter& painter, ManualSymbol symbol, QPoint shift) {
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.translate(shift);
    switch (symbol) {
    case ManualSymbol::Close:
        painter.drawLine(5, 4, 10, 9);
        painter.drawLine(10, 4, 5, 9);
        break;
    case ManualSymbol::Previous:
        painter.drawPolyline(QPolygon({QPoint(9, 3), QPoint(6, 6), QPoint(6, 7), QPoint(9, 10)}));
        break;
    case ManualSymbol::Next:
        painter.drawPolyline(QPolygon({QPoint(6, 3), QPoint(9, 6), QPoint(9, 7), QPoint(6, 10)}));
        break;
    }
}

} // namespace

QImage manualButtonPicture(ManualSymbol symbol, bool pressed, int density) {
    QImage image(kWidth * density, kHeight * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    image.fill(kFace);
    QPainter painter(&image);
    const QColor topLeft = pressed ? kDark : kLight;
    const QColor bottomRight = pressed ? kLight : kDark;
    painter.setPen(topLeft);
    painter.drawLine(0, 0, kWidth - 1, 0);
    painter.drawLine(0, 0, 0, kHeight - 1);
    painter.setPen(bottomRight);
    painter.drawLine(1, kHeight - 1, kWidth - 1, kHeight - 1);
    painter.drawLine(kWidth - 1, 1, kWidth - 1, kHeight - 1);
    drawSymbol(painter, symbol, pressed ? QPoint(1, 1) : QPoint(-1, -1));
    return image;
}

} // namespace brelko
