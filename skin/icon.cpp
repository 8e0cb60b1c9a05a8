#include "skin/icon.h"

#include <QPainter>

namespace brelko::skin {

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect bodyBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

QImage programIcon(const QImage& litDevice, int size) {
    const QImage device = litDevice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage body = device.copy(bodyBounds(device));
    const QImage scaled = body.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace brelko::skin
