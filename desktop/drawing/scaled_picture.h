#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <optional>

namespace brelko {

// A picture in device pixels, drawn smoothly from a picture in the skin's pixels scaled by a factor and
// moved by a shift, and kept up to date rectangle by rectangle. When the window is shaped, every device
// pixel is either clear or opaque, exactly as the window system shapes it: the shape given in device
// pixels as Qt hands it to the window system. So the outline shows no half-clear fringe, which a
// desktop without a compositor would show dark.
class ScaledPicture {
public:
    // Sizes the picture; a device pixel d shows the source at (d - shift) / scale, blended from the source
    // pixels around it when smooth, else the one it falls in. shape is the window's shape in device
    // pixels, none for a window without one. The picture is drawn by updates.
    void setUp(QSize deviceSize, double scale, QPointF shift, const std::optional<QRegion>& shape,
               bool smooth = true);
    // Draws the device pixels inside deviceRect anew from the source.
    void update(const QImage& source, const QRect& deviceRect);

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    double scale() const { return scale_; }
    // The device pixels that a change of the source inside rect reaches.
    QRect reach(const QRect& rect) const;

private:
    void settleShaped(const QImage& source, const QRect& deviceRect);
    QRgb colourNear(const QImage& source, QPoint devicePixel) const;

    QImage image_;
    double scale_ = 1;
    QPointF shift_;
    bool smooth_ = true;
    // The shape in device pixels: opaque inside.
    QImage deviceShape_;
};

} // namespace brelko
