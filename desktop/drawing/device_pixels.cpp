#include "desktop/drawing/device_pixels.h"

namespace brelko {

QRect toDevicePixels(const QRect& rect, double scale) {
    return QRectF(rect.left() * scale, rect.top() * scale, rect.width() * scale, rect.height() * scale)
        .toRect();
}

QRegion toDevicePixels(const QRegion& region, double scale) {
    QRegion scaled;
    for (const QRect& rect : region) {
        scaled += toDevicePixels(rect, scale);
    }
    return scaled;
}

} // namespace brelko
