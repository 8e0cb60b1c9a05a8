#pragma once

#include "display/picture.h"

#include <cstdint>
#include <vector>

namespace brelko {

// The main window's layout as a skin load makes it, besides its images: what the window applies at once.
struct SkinLayout {
    // The client area, the face, in the skin's pixels; the backdrop covers it.
    int width = 0;
    int height = 0;
    // How many of the window's pixels each pixel of the client area takes, and how many the size Fit
    // would give.
    double zoomFactor = 1;
    double fitFactor = 1;
    // The handheld's size in use (display/zoom.h) and the sizes that fit the screen, smallest first.
    int zoom = 100;
    std::vector<int> zoomChoices{};
    // Colours are 0x00BBGGRR: red in the lowest byte. When transparent (windowed), every pixel of the
    // transparent colour is see-through and lets clicks through.
    std::uint32_t background = 0xFFFFFF;
    std::uint32_t transparentColor = 0xFFFFFF;
    bool transparent = false;
    // The density the face is composed at (display/picture_density.h): the one its drawn size needs
    // when the skin brought pictures of it, else 1. Sharp: the face is enlarged by a whole factor,
    // each skin pixel a block of screen pixels.
    int density = 1;
    bool sharp = false;
    bool operator==(const SkinLayout&) const = default;
};

// What the skin loader asks of the main window, and the layout it hands it once per load.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The part of the screen a window may take, without the desktop's panels; the whole screen unless
    // the host knows its panels.
    virtual int availableWidth() const { return screenWidth(); }
    virtual int availableHeight() const { return screenHeight(); }
    // The handheld's size chosen for the layout being made: a percentage, or kZoomFit (display/zoom.h).
    virtual int zoom() const = 0;
    // Screen pixels per window pixel: the desktop's scale factor on the window's screen.
    virtual double pixelRatio() const { return 1; }
    // Each skin pixel drawn as a block of screen pixels rather than smoothly.
    virtual bool sharpPixels() const { return false; }
    virtual void applyLayout(const SkinLayout& layout) = 0;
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
    // The density its pages are drawn at (display/picture_density.h).
    virtual int pageDensity() const { return 1; }
    // Page n (1..8) of the manual, with its picture and the size of its image.
    virtual void setPage(int n, PictureRef picture, int width, int height) = 0;
};

} // namespace brelko
