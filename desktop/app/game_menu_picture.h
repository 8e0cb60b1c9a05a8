#pragma once

#include <QColor>
#include <QImage>

namespace brelko {

// The in-window menu's panel below its title band: black at 80 %.
inline const QColor kGameMenuPanelColour(0, 0, 0, 204);

// The in-window game menu's frame for rows rows rowHeight high at a scale, 256 wide, times the scale: an
// opaque black 32-pixel title band with a white three-line menu symbol (x 8 to 27) and the title "Game
// menu" (x 36 to 124); below it the panel. Drawn with ratio device pixels a pixel, so it is sharp at the
// window's scale factor.
QImage drawGameMenuPicture(int rows, int scale, double ratio, int rowHeight);

} // namespace brelko
