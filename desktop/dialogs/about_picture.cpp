#include "desktop/dialogs/about_picture.h"

#include "desktop/dialogs/dialog_style.h"
#include "desktop/dialogs/handheld_drawing.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace brelko {

QImage aboutPicture() {
    constexpr int width = 116;
    constexpr int height = 160;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(24, 82, 148));
    sky.setColorAt(1.0, QColor(12, 54, 108));
    painter.fillRect(image.rect(), sky);

    // Rays behind the handheld.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 18));
    const QPointF centre(width / 2.0, 66);
    for (int i = 0; i < 12; i += 2) {
        painter.drawPie(QRectF(centre.x() - 120, centre.y() - 120, 240, 240), i * 30 * 16, 15 * 16);
    }

    drawHandheld(painter, QRectF(8, 38, 100, 66));

    painter.setFont(dialogFont(13, FontBold));
    painter.setPen(QColor(255, 214, 92));
    painter.drawText(QRectF(0, 6, width, 20), Qt::AlignCenter, QStringLiteral("BRELKO"));

    // The team's name plate at the foot.
    painter.setBrush(QColor(8, 41, 82));
    painter.setPen(QPen(QColor(255, 214, 92), 1));
    painter.drawRoundedRect(QRectF(8.5, 116.5, width - 17, 34), 4, 4);
    painter.setFont(dialogFont(10, FontBold));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(8, 118, width - 16, 15), Qt::AlignCenter,
                     QCoreApplication::translate("AboutPicture", "made by"));
    painter.setFont(dialogFont(11, FontBold));
    painter.drawText(QRectF(8, 132, width - 16, 16), Qt::AlignCenter,
                     QCoreApplication::translate("AboutPicture", "the Brelko team"));

    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return image;
}

} // namespace brelko
