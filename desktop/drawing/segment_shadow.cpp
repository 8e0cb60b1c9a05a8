#include "desktop/drawing/segment_shadow.h"

#include <vector>

namespace brelko {

namespace {

// One pass of a box blur of the alpha values along rows (across, true) or columns.
void boxBlur(std::vector<int>& alpha, int width, int height, int radius, bool across) {
    const std::vector<int> source = alpha;
    const int lines = across ? height : width;
    const int length = across ? width : height;
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) { return across ? line * width + i : i * width + line; };
        for (int i = 0; i < length; ++i) {
            int sum = 0;
            for (int j = i - radius; j <= i + radius; ++j) {
                if (j >= 0 && j < length) {
                    sum += source[static_cast<std::size_t>(at(j))];
                }
            }
            alpha[static_cast<std::size_t>(at(i))] = sum / span;
        }
    }
}

} // namespace

QImage segmentShadow(const QImage& picture, int radius) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width() + 2 * radius;
    const int height = source.height() + 2 * radius;
    std::vector<int> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            alpha[static_cast<std::size_t>((y + radius) * width + x + radius)] = qAlpha(line[x]);
        }
    }
    for (int pass = 0; pass < 2 && radius > 0; ++pass) {
        boxBlur(alpha, width, height, radius, true);
        boxBlur(alpha, width, height, radius, false);
    }
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgba(0, 0, 0, alpha[static_cast<std::size_t>(y * width + x)]);
        }
    }
    return shadow;
}

const QImage& ShadowCache::shadowOf(const QImage& picture, int radius, int density) {
    auto found = shadows_.find(picture.cacheKey());
    if (found == shadows_.end()) {
        // Each skin load brings new pictures: the shadows of pictures gone are let go now and then.
        constexpr std::size_t kKeptShadows = 512;
        if (shadows_.size() >= kKeptShadows) {
            shadows_.clear();
        }
        found = shadows_.emplace(picture.cacheKey(), segmentShadow(picture, radius * density)).first;
    }
    return found->second;
}

} // namespace brelko
