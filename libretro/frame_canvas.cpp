#include "libretro/frame_canvas.h"

#include "libretro/pixel_picture.h"

#include <algorithm>

namespace brelko {

namespace {

// 0x00BBGGRR, the face's colours, as 0x00RRGGBB.
std::uint32_t xrgb(std::uint32_t bgr) {
    return (bgr & 0xFFU) << 16 | (bgr & 0xFF00U) | (bgr >> 16 & 0xFFU);
}

// The picture's pixel over the canvas's, by its alpha.
std::uint32_t over(std::uint32_t argb, std::uint32_t under) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 255) {
        return argb & 0xFFFFFFU;
    }
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t top = argb >> shift & 0xFFU;
        const std::uint32_t bottom = under >> shift & 0xFFU;
        out |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

} // namespace

void FrameCanvas::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kSeeThrough);
}

Rect FrameCanvas::onCanvas(const Rect& area) const {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = static_cast<int>(std::min<std::int64_t>(std::int64_t{area.left} + area.width, width_));
    const int bottom =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{area.top} + area.height, height_));
    return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

void FrameCanvas::fill(const Rect& area, std::uint32_t colour) {
    const Rect part = onCanvas(area);
    const std::uint32_t value = xrgb(colour);
    for (int y = part.top; y < part.top + part.height; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(index(part.left, y)), part.width, value);
    }
}

// Each canvas pixel takes the picture's pixel it covers, by nearest neighbour where the target scales it.
void FrameCanvas::drawPicture(const Picture& picture, const Rect& target, const Rect& clip) {
    const auto* pixels = dynamic_cast<const PixelPicture*>(&picture);
    if (pixels == nullptr || target.width <= 0 || target.height <= 0) {
        return;
    }
    const Rect part = onCanvas(clip);
    const std::int64_t w = pixels->width();
    const std::int64_t h = pixels->height();
    for (int y = part.top; y < part.top + part.height; ++y) {
        const std::int64_t dy = std::int64_t{y} - target.top;
        if (dy < 0 || dy >= target.height) {
            continue;
        }
        const int sy = static_cast<int>(dy * h / target.height);
        for (int x = part.left; x < part.left + part.width; ++x) {
            const std::int64_t dx = std::int64_t{x} - target.left;
            if (dx < 0 || dx >= target.width) {
                continue;
            }
            std::uint32_t& out = pixels_[index(x, y)];
            out = over(pixels->pixel(static_cast<int>(dx * w / target.width), sy), out);
        }
    }
}

void FrameCanvas::keyOut(const Rect& area, std::uint32_t colour) {
    const Rect part = onCanvas(area);
    const std::uint32_t key = xrgb(colour);
    for (int y = part.top; y < part.top + part.height; ++y) {
        for (int x = part.left; x < part.left + part.width; ++x) {
            std::uint32_t& pixel = pixels_[index(x, y)];
            if (pixel == key) {
                pixel = kSeeThrough;
            }
        }
    }
}

} // namespace brelko
