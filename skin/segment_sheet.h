#pragma once

#include "skin/densities.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace brelko::skin {

// A finished picture of the skin: its file's base name (the image's name), the rectangle it is placed at
// and the picture at each density.
struct SkinPicture {
    std::string name;
    QRect rect;
    std::array<QImage, kMaxDensity> images;

    // The picture at a density, that many times the rectangle's size.
    const QImage& at(int density) const { return images[static_cast<std::size_t>(density - 1)]; }
};

// Collects the LCD segments, each drawn on its own layer of the whole face, and makes them into pictures
// the way LCD glass is etched: no pixel of a segment touches a pixel of an earlier segment (a one-pixel
// gap is kept), and each picture is cropped to its drawn pixels. The gaps and crops are worked out at 1x;
// each higher density is drawn again with the same code and keeps only what lies on the 1x picture's
// pixels, so every density shows the same segment within the same rectangle, its edges narrowed to
// stay crisp when enlarged further (sharpenEdges).
class SegmentSheet {
public:
    SegmentSheet();

    // Claims the drawn pixels of a picture placed at topLeft without making a segment of it: the digit
    // positions, which show copies of the glyphs.
    void reserve(const QImage& picture, QPoint topLeft);
    // How a segment is drawn at the higher densities: as at 1x, or stretched so that its ink fills the 1x
    // picture's rectangle, for printed words whose small 1x letters are hinted to whole pixels and so
    // stand taller and wider than their true shapes.
    enum class Dense { AsDrawn, FitToOneX };
    // Draws a segment with ink on a painter with antialiasing on, once per density.
    void add(std::string name, const std::function<void(QPainter&)>& draw, Dense dense = Dense::AsDrawn);

    const std::vector<SkinPicture>& segments() const { return segments_; }

private:
    void claim(const QImage& layer, QPoint topLeft);

    std::vector<unsigned char> taken_;
    std::vector<SkinPicture> segments_;
};

// The bounding box of the pixels with alpha above zero; empty for a blank picture.
QRect drawnBounds(const QImage& image);

} // namespace brelko::skin
