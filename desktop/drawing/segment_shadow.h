#pragma once

#include <QImage>

namespace brelko {

// A picture's shadow: its silhouette in black, its alpha blurred by a box of radius pixels in each
// direction (twice over, which rounds the box's corners), on an image radius pixels larger on each side.
QImage segmentShadow(const QImage& picture, int radius);

} // namespace brelko
