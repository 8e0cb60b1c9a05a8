#include "host/game_menu_layout.h"

#include "display/zoom.h"
#include "platform/shown_text.h"

namespace brelko::game_menu {

namespace {

constexpr int kSizeLabelWidth = 56;
constexpr int kSmallerLeft = 132;

} // namespace

Rect rowRect(int n) {
    return {0, kRowHeight * (n + 1), kRowWidth, kRowHeight};
}

Rect openRect(const Rect& frame, int rows) {
    return {frame.left, frame.top, kRowWidth, kRowHeight * (rows + 1)};
}

Rect smallerButtonRect() {
    return {kSmallerLeft, 0, kRowHeight, kRowHeight};
}

Rect sizeLabelRect() {
    return {kSmallerLeft + kRowHeight, 0, kSizeLabelWidth, kRowHeight};
}

Rect largerButtonRect() {
    return {kSmallerLeft + kRowHeight + kSizeLabelWidth, 0, kRowHeight, kRowHeight};
}

std::string rowText(const std::string& caption, bool checked, bool submenu) {
    return "   " + caption + (checked ? " [V]" : "") + (submenu ? " >" : "");
}

std::string sizeText(int zoom) {
    return zoom == kZoomFit ? std::string(shownText("Fit")) : std::to_string(zoom) + " %";
}

void placeAtCorner(Face& face) {
    face.setRect(ImageId::btn_game_menu_background, kClosedGameMenu);
    face.setRect(ImageId::btn_game_menu_top, kClosedGameMenu);
}

} // namespace brelko::game_menu
