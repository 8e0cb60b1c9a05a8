#include "desktop/shell/scaled_pixmap.h"

#include <QWidget>

namespace brelko {

QPixmap scaledPixmap(const QImage& image, const QWidget& widget) {
    const qreal scale = widget.devicePixelRatioF();
    if (scale == 1 || image.isNull()) {
        return QPixmap::fromImage(image);
    }
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace brelko
