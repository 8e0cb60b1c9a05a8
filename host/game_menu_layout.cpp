#include "host/game_menu_layout.h"

#include "display/zoom.h"
#include "platform/shown_text.h"

#include <algorithm>

namespace brelko::game_menu {

namespace {

constexpr int kSizeLabelWidth = 56;
constexpr int kSmallerLeft = 132;
constexpr int kScreenRowsPerScale = 1080;

Rect scaled(const Rect& rect, int scale) {
    return {rect.left * scale, rect.top * scale, rect.width * scale, rect.height * scale};
}

} // namespace

int menuScale(int screenHeight) {
    return std::max(1, screenHeight / kScreenRowsPerScale);
}

int rowHeight(int screenHeight, int rows, int scale) {
    if (rows <= 0) {
        return kRowHeight;
    }
    const int fitting = (screenHeight / std::max(1, scale) - kRowHeight) / rows;
    return std::clamp(fitting, kLowestRowHeight, kRowHeight);
}

Rect closedRect(int scale) {
    return scaled(kClosedGameMenu, scale);
}

Rect rowRect(int n, int scale, int rowHeight) {
    return scaled({0, kRowHeight + rowHeight * n, kRowWidth, rowHeight}, scale);
}

Rect openRect(const Rect& frame, int rows, int scale, int rowHeight) {
    return {frame.left, frame.top, kRowWidth * scale, (kRowHeight + rowHeight * rows) * scale};
}

Rect smallerButtonRect(int scale) {
    return scaled({kSmallerLeft, 0, kRowHeight, kRowHeight}, scale);
}

Rect sizeLabelRect(int scale) {
    return scaled({kSmallerLeft + kRowHeight, 0, kSizeLabelWidth, kRowHeight}, scale);
}

Rect largerButtonRect(int scale) {
    return scaled({kSmallerLeft + kRowHeight + kSizeLabelWidth, 0, kRowHeight, kRowHeight}, scale);
}

// A 16-pixel character cell for the rows: the glyphs' em is the cell less the font's leading.
int rowFontPixels(int scale) {
    return 14 * scale;
}

int titleFontPixels(int scale) {
    return 16 * scale;
}

Rect submenuRect(const Rect& beside, int rows, int scale, int windowWidth, int windowHeight, int rowHeight) {
    const int width = kRowWidth * scale;
    const int height = rowHeight * rows * scale;
    const int right = beside.left + beside.width;
    const int left = right + width <= windowWidth || beside.left < width ? right : beside.left - width;
    const int top = std::max(0, std::min(beside.top, windowHeight - height));
    return {left, top, width, height};
}

Rect submenuRowRect(int n, int scale, int rowHeight) {
    return scaled({0, rowHeight * n, kRowWidth, rowHeight}, scale);
}

std::string rowText(const std::string& caption, bool checked, bool submenu) {
    return "   " + caption + (checked ? " [V]" : "") + (submenu ? " >" : "");
}

std::string sizeText(int zoom) {
    return zoom == kZoomFit ? std::string(shownText("Fit")) : std::to_string(zoom) + " %";
}

void placeAtCorner(Face& face) {
    placeClosed(face, 1);
}

void placeClosed(Face& face, int scale) {
    face.setRect(ImageId::btn_game_menu_background, closedRect(scale));
    face.setRect(ImageId::btn_game_menu_top, closedRect(scale));
}

} // namespace brelko::game_menu
