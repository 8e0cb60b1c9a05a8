#pragma once

#include <cstdint>

namespace brelko {

// What the skin loader sets on the main window besides its images.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    virtual void setClientWidth(int width) = 0;
    virtual void setClientHeight(int height) = 0;
    // The handheld's size chosen for the layout being made: a percentage, or kZoomFit (display/zoom.h).
    virtual int zoom() const = 0;
    // How many of the window's pixels each pixel of the client area takes, and how many the size Fit
    // would give.
    virtual void setZoomFactor(double factor, double fitFactor) = 0;
    // Colours are 0x00BBGGRR: red in the lowest byte.
    virtual void setBackgroundColor(std::uint32_t color) = 0;
    // In windowed mode every pixel of this colour is see-through and lets clicks through.
    virtual void setTransparentColor(std::uint32_t color, bool enabled) = 0;
};

// What the manual loader sets on the manual viewer.
class ManualFrame {
public:
    virtual ~ManualFrame() = default;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    virtual void setClientWidth(int width) = 0;
    virtual void setClientHeight(int height) = 0;
    // im_page_top and sh_page_top, laid over the whole client area.
    virtual void placePageDisplay(int left, int top, int width, int height) = 0;
    // Page n (1..8) of the manual, with its picture and the size of its image.
    virtual void setPage(int n, PictureRef picture, int width, int height) = 0;
};

} // namespace brelko
