#pragma once

#include "display/picture.h"
#include "display/picture_budget.h"

#include <cstdint>
#include <vector>

namespace brelko {

// A decoded picture in memory: rows top to bottom of 0xAARRGGBB pixels, not premultiplied. It holds
// the budget's claim on its bytes for as long as it lives.
class PixelPicture : public Picture {
public:
    PixelPicture(int width, int height, std::vector<std::uint32_t> pixels, PictureBudget::Claim claim = {})
        : width_(width), height_(height), pixels_(std::move(pixels)), claim_(std::move(claim)) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    std::uint32_t pixel(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    PictureBudget::Claim claim_;
};

} // namespace brelko
