#pragma once

#include "display/face.h"
#include "display/skin_loader.h"

#include <string>

namespace brelko {

// The in-window game menu of the full-screen layout, in the skin's pixels. Closed, only its symbol shows
// at the window's top-left corner; open, its panel unfolds below the symbol into one row per item of
// the context menu, with the handheld's size and the buttons that change it in the title band.
namespace game_menu {

inline constexpr int kRowHeight = 32;
inline constexpr int kRowWidth = 256;

// Row n (0 for the first item) of the open menu.
Rect rowRect(int n);
// The panel holding the title band and rows items, from the top-left corner of frame.
Rect openRect(const Rect& frame, int rows);
// The title band: the button that makes the handheld smaller, its size, the one that makes it larger.
Rect smallerButtonRect();
Rect sizeLabelRect();
Rect largerButtonRect();

// A row's text: the caption, with the check mark of a checked item and the arrow of a submenu.
std::string rowText(const std::string& caption, bool checked, bool submenu);
// The size shown in the title band: a percentage, or Fit.
std::string sizeText(int zoom);

// Puts the menu's two images closed at the window's corner (kClosedGameMenu), before the first layout.
void placeAtCorner(Face& face);

} // namespace game_menu

} // namespace brelko
