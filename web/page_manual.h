#pragma once

#include "display/picture.h"
#include "display/window_frame.h"

#include <array>

namespace brelko {

// The manual's size and its eight pages, as the manual loader sets them, for the page's manual window.
class PageManual : public ManualFrame {
public:
    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    void setClientWidth(int width) override { width_ = width; }
    void setClientHeight(int height) override { height_ = height; }
    void placePageDisplay(int, int, int, int) override {}
    int pageDensity() const override { return density_; }
    void setPageDensity(int density) { density_ = density; }
    void setPage(int n, PictureRef picture, int, int) override;

    // Page n, 1..8; null for another number.
    const PictureRef& page(int n) const;

private:
    int width_ = 0;
    int height_ = 0;
    int density_ = 1;
    std::array<PictureRef, 9> pages_{};
};

} // namespace brelko
