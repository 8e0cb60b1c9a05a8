#pragma once

#include "display/face.h"
#include "display/qt/scaled_picture.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>

namespace brelko {

// The main window's picture: the background colour with the visible images of the face painted over it
// in stacking order, each unscaled from its rectangle's top-left corner and clipped to it. With a key
// colour set, every pixel of exactly that colour becomes fully transparent. At a scale factor other than
// 1 it also keeps the picture in device pixels, drawn smoothly from the skin's pixels.
class FaceCanvas {
public:
    explicit FaceCanvas(const Face& face) : face_(face) {}

    // Each setter recomposes the whole picture.
    void setSize(QSize size);
    void setBackground(QColor color);
    void setKey(QColor color, bool enabled);

    // The window's scale factor and its shape in the skin's pixels (none for an unshaped window); each
    // redraws the picture in device pixels when it changes.
    void setScale(double scale);
    void setWindowShape(const std::optional<QRegion>& shape);

    // Paints the part of the picture inside rect anew from the face.
    void recompose(const QRect& rect);

    // The picture in the skin's pixels, which are the window's logical pixels.
    const QImage& image() const { return image_; }
    bool keyed() const { return keyed_; }
    // The pixels that are not keyed out: the window's shape in windowed mode.
    QRegion shape() const;

    double scale() const { return scale_; }
    // The picture in device pixels (the same as image() at factor 1).
    const QImage& deviceImage() const { return scale_ == 1 ? image_ : scaled_.image(); }
    // The device pixels, and the window's logical rectangle, to repaint after a change inside rect.
    QRect deviceRect(const QRect& rect) const;
    QRect repaintRect(const QRect& rect) const;

private:
    void drawImage(QPainter& painter, const Image& image, const QRect& dirty) const;
    void keyOut(const QRect& rect);
    void rescale();

    const Face& face_;
    QImage image_;
    QColor background_ = Qt::white;
    QColor key_ = Qt::white;
    bool keyed_ = false;
    double scale_ = 1;
    std::optional<QRegion> windowShape_;
    ScaledPicture scaled_;
};

} // namespace brelko
