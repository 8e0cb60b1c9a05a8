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

// The sizes offered in a mode, smallest first; Fit takes its place by its factor.
std::vector<int> zoomChoices(bool fullscreen, double fitFactor);

// The next size up (step 1) or down (step -1) from current among the mode's choices; at either end,
// current.
int steppedZoom(int current, int step, bool fullscreen, double fitFactor);

// How many screen pixels a skin pixel takes at a size.
double zoomFactor(int zoom, double fitFactor);

// The largest factor at which a game area fits within 90 % of the screen's width and 80 % of its
// height; 1 for an empty game area.
double fitFactor(int screenWidth, int screenHeight, int gameWidth, int gameHeight);

// The side, in skin pixels, of a screen side shown at a factor: the screen side itself at factor 1,
// else enough to cover it, with the parity of the game side so that the centred game area lies
// exactly in the middle.
int faceSideFor(int screenSide, double factor, int gameSide);

} // namespace brelko
