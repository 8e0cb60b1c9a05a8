#include "desktop/drawing/scaled_picture.h"

#include "desktop/drawing/device_pixels.h"

#include <QPainter>
#include <algorithm>

namespace brelko {

void ScaledPicture::setUp(QSize deviceSize, double scale, QPointF shift, const std::optional<QRegion>& shape,
                          bool smooth) {
    scale_ = scale;
    shift_ = shift;
    smooth_ = smooth;
    image_ = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    if (!shape) {
        deviceShape_ = QImage();
        return;
    }
    deviceShape_ = QImage(image_.size(), QImage::Format_Alpha8);
    deviceShape_.fill(0);
    QPainter painter(&deviceShape_);
    for (const QRect& rect : *shape) {
        painter.fillRect(rect, Qt::black);
    }
}

QRect ScaledPicture::reach(const QRect& rect) const {
    // Smooth scaling blends each device pixel from the source pixels next to it.
    return toDevicePixels(rect.adjusted(-1, -1, 1, 1), scale_)
               .translated(shift_.toPoint())
               .adjusted(-1, -1, 1, 1) &
           image_.rect();
}

void ScaledPicture::update(const QImage& source, const QRect& deviceRect) {
    const QRect target = deviceRect & image_.rect();
    if (target.isEmpty()) {
        return;
    }
    {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
        painter.setClipRect(target);
        painter.fillRect(target, Qt::transparent);
        painter.translate(shift_);
        painter.scale(scale_, scale_);
        painter.drawImage(QPoint(0, 0), source);
    }
    if (!deviceShape_.isNull()) {
        settleShaped(source, target);
    }
}

// Inside the shape a pixel takes the colour blended from the opaque source pixels around it; outside,
// none.
void ScaledPicture::settleShaped(const QImage& source, const QRect& deviceRect) {
    for (int y = deviceRect.top(); y <= deviceRect.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const uchar* inside = deviceShape_.constScanLine(y);
        for (int x = deviceRect.left(); x <= deviceRect.right(); ++x) {
            if (inside[x] == 0) {
                line[x] = 0;
            } else if (qAlpha(line[x]) == 0) {
                line[x] = colourNear(source, {x, y});
            } else {
                const QRgb blended = qUnpremultiply(line[x]);
                line[x] = qRgb(qRed(blended), qGreen(blended), qBlue(blended));
            }
        }
    }
}

// A device pixel the rounded shape takes in although no opaque source pixel reaches it: the colour of the
// nearest opaque source pixel around the one it lies in.
QRgb ScaledPicture::colourNear(const QImage& source, QPoint devicePixel) const {
    const QPoint at(
        std::clamp(static_cast<int>((devicePixel.x() - shift_.x()) / scale_), 0, source.width() - 1),
        std::clamp(static_cast<int>((devicePixel.y() - shift_.y()) / scale_), 0, source.height() - 1));
    for (int reachOut = 0; reachOut <= 2; ++reachOut) {
        for (int dy = -reachOut; dy <= reachOut; ++dy) {
            for (int dx = -reachOut; dx <= reachOut; ++dx) {
                const QPoint near = at + QPoint(dx, dy);
                if (source.rect().contains(near) && qAlpha(source.pixel(near)) != 0) {
                    return source.pixel(near) | 0xFF000000;
                }
            }
        }
    }
    return qRgb(0, 0, 0);
}

} // namespace brelko
