#pragma once

#include <QImage>
#include <unordered_map>

namespace brelko {

// A picture's shadow: its silhouette in black, its alpha blurred by a box of radius pixels in each
// direction (twice over, which rounds the box's corners), on an image radius pixels larger on each side.
QImage segmentShadow(const QImage& picture, int radius);

// The shadows of the pictures drawn so far, each made once, by the picture's cache key: a picture of a
// density is blurred over radius times its density.
class ShadowCache {
public:
    const QImage& shadowOf(const QImage& picture, int radius, int density);
    void clear() { shadows_.clear(); }

private:
    std::unordered_map<qint64, QImage> shadows_;
};

} // namespace brelko
