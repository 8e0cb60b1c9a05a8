#include "display/layout_bounds.h"

#include <algorithm>
#include <cmath>

namespace brelko {

namespace {

struct Span {
    int start;
    int length;
};

// The edges start and start + length held within -kMaxEdge..kMaxEdge, the end never before the start.
Span boundedSpan(std::int64_t start, std::int64_t length) {
    const std::int64_t first = std::clamp<std::int64_t>(start, -kMaxEdge, kMaxEdge);
    const std::int64_t last = std::clamp<std::int64_t>(start + length, first, kMaxEdge);
    return {static_cast<int>(first), static_cast<int>(last - first)};
}

} // namespace

int boundedClientSide(std::int32_t side) {
    return std::clamp<std::int32_t>(side, 0, kMaxClientSide);
}

double boundedZoom(double wanted, int width, int height, double deviceScale) {
    const int longest = std::max(width, height);
    if (longest <= 0 || deviceScale <= 0) {
        return wanted;
    }
    const double bySide = kMaxDeviceSide / (longest * deviceScale);
    const double area = double(width) * height * deviceScale * deviceScale;
    const double byArea = area > 0 ? std::sqrt(double(kMaxDevicePixels) / area) : bySide;
    return std::min({wanted, bySide, byArea});
}

Rect boundedRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    const Span x = boundedSpan(left, width);
    const Span y = boundedSpan(top, height);
    return {x.start, y.start, x.length, y.length};
}

} // namespace brelko
