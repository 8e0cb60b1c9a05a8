#pragma once

#include <cstdint>
#include <vector>

namespace brelko {

// The handheld's size on top of the desktop's scale factor: a percentage of the skin's pixels, or Fit,
// the largest size that fits the screen (full screen only). A size is kept as its percentage, Fit as 0.
inline constexpr int kZoomFit = 0;

// The stored size when it names one offered in the mode, else the mode's default: 100 % in a window,
// Fit in full screen.
int zoomFromStored(std::int32_t stored, bool fullscreen);

// A width and a height: of what a size shows, in the skin's pixels, or of the room it must fit in, in the
// screen's pixels.
struct ZoomExtent {
    int width = 0;
    int height = 0;
};

// The sizes offered in a mode, smallest first, Fit in its place by its factor: 100 %, the skin's own
// size; the larger percentages at which shown (in a window the face, in full screen the game area) fits
// within room (the screen's available area, or the whole screen); and in full screen Fit, which always
// fits.
std::vector<int> zoomChoices(bool fullscreen, double fitFactor, ZoomExtent shown, ZoomExtent room);

// The stored size when it is one of the choices; a size of the mode that does not fit takes the largest
// choice; anything else the mode's default.
int fittedZoom(std::int32_t stored, bool fullscreen, const std::vector<int>& choices);

// The next size up (step 1) or down (step -1) from current among the choices; at either end, or when
// current is none of them, current.
int steppedZoom(int current, int step, const std::vector<int>& choices);

// How many screen pixels a skin pixel takes at a size.
double zoomFactor(int zoom, double fitFactor);

// The largest factor at which a game area fits within 90 % of the screen's width and 80 % of its
// height; 1 for an empty game area.
double fitFactor(int screenWidth, int screenHeight, int gameWidth, int gameHeight);

// A factor drawn with sharp pixels: the largest whole number of screen pixels per skin pixel within it
// (at least 1), at a desktop scale factor of pixelRatio screen pixels per window pixel.
double sharpFactor(double factor, double pixelRatio);

// The side, in skin pixels, of a screen side shown at a factor: the screen side itself at factor 1,
// else enough to cover it, with the parity of the game side so that the centred game area lies
// exactly in the middle.
int faceSideFor(int screenSide, double factor, int gameSide);

} // namespace brelko
