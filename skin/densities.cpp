#include "skin/densities.h"

namespace brelko::skin {

QImage densityCanvas(QSize size, int density, QImage::Format format) {
    QImage canvas(size * density, format);
    canvas.setDevicePixelRatio(density);
    if (canvas.hasAlphaChannel()) {
        canvas.fill(Qt::transparent);
    }
    return canvas;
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
