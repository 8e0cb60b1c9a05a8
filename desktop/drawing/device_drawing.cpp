#include "desktop/drawing/device_drawing.h"

#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/drawing/qt_values.h"

#include <algorithm>
#include <cmath>

namespace brelko {

namespace {

// A centre that falls on an edge belongs to the pixel after it, however the arithmetic rounds.
constexpr double kOnEdge = 1e-9;

int firstPixelFrom(double device) {
    return static_cast<int>(std::ceil(device - 0.5 - kOnEdge));
}

} // namespace

DeviceDrawing::DeviceDrawing(QPainter& painter, double scale, QPointF shift, const QRect& bounds, bool smooth,
                             ShadowCache& shadows, bool overUnderlay)
    : painter_(painter), scale_(scale), shift_(shift), bounds_(bounds), smooth_(smooth), shadows_(shadows),
      overUnderlay_(overUnderlay) {}

QRectF DeviceDrawing::toDevice(const Rect& rect) const {
    return {rect.left * scale_ + shift_.x(), rect.top * scale_ + shift_.y(), rect.width * scale_,
            rect.height * scale_};
}

QRect DeviceDrawing::covered(const Rect& rect) const {
    const QRectF device = toDevice(rect);
    const int left = firstPixelFrom(device.left());
    const int top = firstPixelFrom(device.top());
    return QRect(left, top, firstPixelFrom(device.right()) - left, firstPixelFrom(device.bottom()) - top) &
           bounds_;
}

Rect DeviceDrawing::around(const QRect& rect, double scale, QPointF shift) {
    const int left = static_cast<int>(std::floor((rect.left() - shift.x()) / scale)) - 1;
    const int top = static_cast<int>(std::floor((rect.top() - shift.y()) / scale)) - 1;
    const int right = static_cast<int>(std::ceil((rect.right() + 1 - shift.x()) / scale)) + 1;
    const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1 - shift.y()) / scale)) + 1;
    return {left, top, right - left, bottom - top};
}

void DeviceDrawing::fill(const Rect& area, std::uint32_t colour) {
    const QRect target = covered(area);
    if (overUnderlay_ || target.isEmpty()) {
        return;
    }
    painter_.setClipping(false);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(target, fromColourRef(colour));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DeviceDrawing::drawPicture(const Picture& picture, const Rect& target, const Rect& clip) {
    const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
    const QRect pixels = covered(clip);
    if (!qtPicture || pixels.isEmpty()) {
        return;
    }
    painter_.setClipRect(pixels);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter_.drawImage(toDevice(target), qtPicture->image());
}

void DeviceDrawing::drawFaded(const Picture& picture, const Rect& target, const Rect& clip, double opacity) {
    painter_.setOpacity(opacity);
    drawPicture(picture, target, clip);
    painter_.setOpacity(1);
}

// The blur and the offset are in the skin's pixels: the shadow is blurred at the picture's own density and
// drawn at the screen's.
void DeviceDrawing::drawShadow(const Picture& picture, const Rect& target, const Rect& clip, double opacity) {
    const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
    const QRect pixels = covered(clip);
    if (!qtPicture || target.width <= 0 || pixels.isEmpty()) {
        return;
    }
    const QImage& source = qtPicture->image();
    const QImage& shadow = shadows_.shadowOf(source, kShadowBlur, std::max(1, source.width() / target.width));
    painter_.setClipRect(pixels);
    painter_.setOpacity(opacity * kShadowOpacity);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(
        toDevice({target.left + kShadowOffset - kShadowBlur, target.top + kShadowOffset - kShadowBlur,
                  target.width + 2 * kShadowBlur, target.height + 2 * kShadowBlur}),
        shadow);
    painter_.setOpacity(1);
}

// A face drawn in device pixels is never keyed: the key colour is taken out at the pictures' density.
void DeviceDrawing::keyOut(const Rect& /*area*/, std::uint32_t /*colour*/) {}

} // namespace brelko
