#pragma once

#include <QImage>

namespace brelko {

// The in-window game menu's frame: 256 x 512, black; an opaque 32-pixel title band with a white
// three-line menu symbol (x 8 to 27) and the title "Game menu" (x 36 to 124); below it black at 80 %.
QImage drawGameMenuPicture();

} // namespace brelko
