#pragma once

#include <QRegion>
#include <optional>

class QWidget;

namespace brelko {

// Whether the window system takes a window's shape in device pixels from the program: X11 with the SHAPE
// extension. Elsewhere it keeps the shape Qt scales from the widget's mask, which steps by whole logical
// pixels.
bool shapesInDevicePixels();

// Where shapesInDevicePixels(), gives the window system the window's shape in device pixels, in place of
// Qt's: none at all while the window is parked, so no pixel of it shows and no click reaches it wherever a
// window manager puts it; otherwise shape (none: the whole rectangle). Elsewhere it does nothing.
void setWindowSystemShape(QWidget& window, const std::optional<QRegion>& shape, bool parked);

} // namespace brelko
