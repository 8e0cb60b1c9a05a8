#include "display/qt/face_canvas.h"

#include "display/qt/qt_picture_loader.h"

#include <QBitmap>
#include <QPainter>

namespace brelko {

void FaceCanvas::setSize(QSize size) {
    if (image_.size() == size) {
        return;
    }
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    rescale();
}

void FaceCanvas::setBackground(QColor color) {
    background_ = color;
    recompose(image_.rect());
}

void FaceCanvas::setKey(QColor color, bool enabled) {
    key_ = color;
    keyed_ = enabled;
    recompose(image_.rect());
}

void FaceCanvas::setScale(double scale) {
    if (scale != scale_) {
        scale_ = scale;
        rescale();
    }
}

void FaceCanvas::setWindowShape(const std::optional<QRegion>& shape) {
    windowShape_ = shape;
    if (scale_ != 1) {
        rescale();
    }
}

// A whole new picture, in the skin's pixels and, when scaled, in device pixels.
void FaceCanvas::rescale() {
    if (scale_ == 1) {
        scaled_ = ScaledPicture();
    } else {
        scaled_.setUp(image_.size(), scale_, windowShape_);
    }
    recompose(image_.rect());
}

QRect FaceCanvas::deviceRect(const QRect& rect) const {
    return scale_ == 1 ? rect & image_.rect() : scaled_.reach(rect);
}

// Qt rounds a logical rectangle to device pixels its own way: a margin of two pixels holds all that
// the change reached.
QRect FaceCanvas::repaintRect(const QRect& rect) const {
    return scale_ == 1 ? rect : rect.adjusted(-2, -2, 2, 2);
}

void FaceCanvas::recompose(const QRect& rect) {
    const QRect dirty = rect & image_.rect();
    if (dirty.isEmpty()) {
        return;
    }
    {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(dirty, background_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int i = 0; i < kImageCount; ++i) {
            const Image& image = face_.image(static_cast<ImageId>(i));
            if (image.visible) {
                drawImage(painter, image, dirty);
            }
        }
    }
    if (keyed_) {
        keyOut(dirty);
    }
    if (scale_ != 1) {
        scaled_.update(image_, dirty);
    }
}

void FaceCanvas::drawImage(QPainter& painter, const Image& image, const QRect& dirty) const {
    const auto* picture = dynamic_cast<const QtPicture*>(image.picture.get());
    if (!picture) {
        return;
    }
    const QRect bounds(image.rect.left, image.rect.top, image.rect.width, image.rect.height);
    const QRect clip = bounds & dirty;
    if (clip.isEmpty()) {
        return;
    }
    const QImage& source = picture->image();
    painter.setClipRect(clip);
    if (image.stretch) {
        painter.drawImage(bounds, source);
    } else if (image.center) {
        painter.drawImage(QPoint(bounds.left() + (bounds.width() - source.width()) / 2,
                                 bounds.top() + (bounds.height() - source.height()) / 2),
                          source);
    } else {
        painter.drawImage(bounds.topLeft(), source);
    }
    painter.setClipping(false);
}

void FaceCanvas::keyOut(const QRect& rect) {
    const QRgb key = key_.rgb();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (line[x] == key) {
                line[x] = 0;
            }
        }
    }
}

QRegion FaceCanvas::shape() const {
    return QRegion(QBitmap::fromImage(image_.createAlphaMask(Qt::ThresholdAlphaDither)));
}

} // namespace brelko
