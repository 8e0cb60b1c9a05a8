#pragma once

#include "display/face.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

namespace brelko {

// The main window's picture: the background colour with the visible images of the face painted over it
// in stacking order, each unscaled from its rectangle's top-left corner and clipped to it. With a key
// colour set, every pixel of exactly that colour becomes fully transparent.
class FaceCanvas {
public:
    explicit FaceCanvas(const Face& face) : face_(face) {}

    // Each setter recomposes the whole picture.
    void setSize(QSize size);
    void setBackground(QColor color);
    void setKey(QColor color, bool enabled);

    // Paints the part of the picture inside rect anew from the face.
    void recompose(const QRect& rect);

    const QImage& image() const { return image_; }
    bool keyed() const { return keyed_; }
    // The pixels that are not keyed out: the window's shape in windowed mode.
    QRegion shape() const;

private:
    void drawImage(QPainter& painter, const Image& image, const QRect& dirty) const;
    void keyOut(const QRect& rect);

    const Face& face_;
    QImage image_;
    QColor background_ = Qt::white;
    QColor key_ = Qt::white;
    bool keyed_ = false;
};

} // namespace brelko
