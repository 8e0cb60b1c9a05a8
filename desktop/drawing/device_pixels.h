#pragma once

#include <QRect>
#include <QRegion>

namespace brelko {

// A rectangle or region of logical pixels in device pixels at a scale factor, rounded as Qt rounds a
// window's shape for the window system: rectangle by rectangle.
QRect toDevicePixels(const QRect& rect, double scale);
QRegion toDevicePixels(const QRegion& region, double scale);
// The logical pixels that hold any device pixel of a region at a scale factor.
QRegion coveringLogicalPixels(const QRegion& deviceRegion, double scale);

} // namespace brelko
