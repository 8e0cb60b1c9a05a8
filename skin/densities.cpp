#include "skin/densities.h"

#include <algorithm>

namespace brelko::skin {

QImage densityCanvas(QSize size, int density, QImage::Format format) {
    QImage canvas(size * density, format);
    canvas.setDevicePixelRatio(density);
    if (canvas.hasAlphaChannel()) {
        canvas.fill(Qt::transparent);
    }
    return canvas;
}

void sharpenEdges(QImage& image) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0 || alpha == 255) {
                continue;
            }
            const int sharp = std::clamp(2 * alpha - 128, 0, 255);
            const QRgb colour = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), sharp));
        }
    }
}

QString densityFileName(const QString& path, int density) {
    if (density == 1) {
        return path;
    }
    const qsizetype dot = path.lastIndexOf('.');
    const QString suffix = path.mid(dot + 1);
    return path.left(dot) + QStringLiteral("@%1x.").arg(density) +
           (suffix.compare("bmp", Qt::CaseInsensitive) == 0 ? QStringLiteral("png") : suffix);
}

} // namespace brelko::skin
