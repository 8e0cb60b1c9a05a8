#pragma once

#include "display/window_frame.h"

#include <cstdint>

namespace brelko {

// A window frame with no window behind it, for loading a skin off the screen: a 1024 x 768 screen, and
// everything the loader sets, remembered; the skin at its own size.
class RememberedWindow : public WindowFrame {
public:
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    void setClientWidth(int w) override { width = w; }
    void setClientHeight(int h) override { height = h; }
    int zoom() const override { return 100; }
    void setZoomFactor(double factor, double) override { zoomFactor = factor; }
    void setBackgroundColor(std::uint32_t color) override { background = color; }
    void setTransparentColor(std::uint32_t color, bool enabled) override {
        transparentColor = color;
        transparent = enabled;
    }

    int width = 0;
    int height = 0;
    double zoomFactor = 1;
    std::uint32_t background = 0;
    std::uint32_t transparentColor = 0;
    bool transparent = false;
};

} // namespace brelko
