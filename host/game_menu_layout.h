#pragma once

#include "display/face.h"
#include "display/skin_loader.h"

#include <string>

namespace brelko {

// The in-window game menu of the full-screen layout, in the window's pixels. Closed, only its symbol
// shows at the window's top-left corner; open, its panel unfolds below the symbol into one row per item
// of the context menu, with the handheld's size and the buttons that change it in the title band; a row
// with a submenu opens a panel of the same look beside it. Every place is its size at scale 1 times the
// menu's scale, which grows with the screen; on a screen too low for the whole menu its rows, and those of
// its submenus, are lower (rowHeight), the title band keeping its height.
namespace game_menu {

inline constexpr int kRowHeight = 32;
inline constexpr int kRowWidth = 256;
// The lowest rows still hold the rows' text.
inline constexpr int kLowestRowHeight = 20;

// The menu's scale on a screen of that height in the window's pixels: 1 below a 4K screen's 2160 rows,
// 2 from there, one more for each further 1080.
int menuScale(int screenHeight);

// The rows' height at scale 1 on a screen of that height in the window's pixels: kRowHeight where the
// title band and rows rows fit, else the most that lets them fit, but no lower than kLowestRowHeight.
int rowHeight(int screenHeight, int rows, int scale);

// The closed menu: the symbol at the window's corner.
Rect closedRect(int scale);
// Row n (0 for the first item) of the open menu, its rows rowHeight high at scale 1.
Rect rowRect(int n, int scale, int rowHeight = kRowHeight);
// The panel holding the title band and rows items, from the top-left corner of frame.
Rect openRect(const Rect& frame, int rows, int scale, int rowHeight = kRowHeight);
// The title band: the button that makes the handheld smaller, its size, the one that makes it larger.
Rect smallerButtonRect(int scale);
Rect sizeLabelRect(int scale);
Rect largerButtonRect(int scale);
// The pixel size of the rows' text and of the title's.
int rowFontPixels(int scale);
int titleFontPixels(int scale);

// A submenu of rows rows beside the row `beside`: to its right with their tops level, or to its left
// where the window ends first; moved up where it would pass the window's bottom, never above its top.
Rect submenuRect(const Rect& beside, int rows, int scale, int windowWidth, int windowHeight,
                 int rowHeight = kRowHeight);
// Row n inside a submenu's panel.
Rect submenuRowRect(int n, int scale, int rowHeight = kRowHeight);

// A row's text: the caption, with the check mark of a checked item and the arrow of a submenu.
std::string rowText(const std::string& caption, bool checked, bool submenu);
// The size shown in the title band: a percentage, or Fit.
std::string sizeText(int zoom);

// Puts the menu's two images closed at the window's corner: at its own size (kClosedGameMenu) before
// the first layout, or at a scale.
void placeAtCorner(Face& face);
void placeClosed(Face& face, int scale);

} // namespace game_menu

} // namespace brelko
