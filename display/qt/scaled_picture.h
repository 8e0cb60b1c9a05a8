#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>
#include <vector>

namespace brelko {

// A picture at the window's scale factor, in device pixels, drawn smoothly from a picture in the skin's
// pixels and kept up to date rectangle by rectangle. When the window is shaped, every device pixel is
// either clear or opaque, exactly as the window system shapes it: the shape given in the skin's pixels,
// each of its rectangles scaled and rounded as Qt hands it to the window system. So the outline shows
// no half-clear fringe, which a desktop without a compositor would show dark.
class ScaledPicture {
public:
    // Sizes the picture for a source of this size at this factor; shape is the window's shape in the
    // source's pixels, none for a window without one. The picture is drawn by the next update.
    void setUp(QSize sourceSize, double scale, const std::optional<QRegion>& shape);
    // Draws anew what a change of the source inside rect reaches.
    void update(const QImage& source, const QRect& rect);

    const QImage& image() const { return image_; }
    double scale() const { return scale_; }
    // The device pixels that a change of the source inside rect reaches.
    QRect reach(const QRect& rect) const;

private:
    void settleShaped(const QImage& source, const QRect& deviceRect);
    QRgb colourNear(const QImage& source, QPoint devicePixel) const;

    QImage image_;
    double scale_ = 1;
    std::optional<QRegion> shape_;
    // The shape in device pixels: opaque inside.
    QImage deviceShape_;
};

} // namespace brelko
