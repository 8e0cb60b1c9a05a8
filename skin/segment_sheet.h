#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

namespace brelko::skin {

// A finished picture of the skin: its file's base name (the image's name), the picture and the
// rectangle it is placed at.
struct SkinPicture {
    std::string name;
    QImage image;
    QRect rect;
};

// Collects the LCD segments, each drawn on its own layer of the whole face, and makes them into pictures
// the way LCD glass is etched: no pixel of a segment touches a pixel of an earlier segment (a one-pixel
// gap is kept), and each picture is cropped to its drawn pixels.
class SegmentSheet {
public:
    SegmentSheet();

    // Claims the drawn pixels of a picture placed at topLeft without making a segment of it: the digit
    // positions, which show copies of the glyphs.
    void reserve(const QImage& picture, QPoint topLeft);
    // Draws a segment with ink on a painter with antialiasing on.
    void add(std::string name, const std::function<void(QPainter&)>& draw);

    const std::vector<SkinPicture>& segments() const { return segments_; }

private:
    void claim(const QImage& layer, QPoint topLeft);

    std::vector<unsigned char> taken_;
    std::vector<SkinPicture> segments_;
};

// The bounding box of the pixels with alpha above zero; empty for a blank picture.
QRect drawnBounds(const QImage& image);

} // namespace brelko::skin
