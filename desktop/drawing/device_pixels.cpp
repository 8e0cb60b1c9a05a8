#include "desktop/drawing/device_pixels.h"

#include <cmath>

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

QRegion coveringLogicalPixels(const QRegion& deviceRegion, double scale) {
    QRegion covering;
    for (const QRect& rect : deviceRegion) {
        const QPoint topLeft(static_cast<int>(std::floor(rect.left() / scale)),
                             static_cast<int>(std::floor(rect.top() / scale)));
        const QPoint end(static_cast<int>(std::ceil((rect.right() + 1) / scale)),
                         static_cast<int>(std::ceil((rect.bottom() + 1) / scale)));
        covering += QRect(topLeft, end - QPoint(1, 1));
    }
    return covering;
}

} // namespace brelko
