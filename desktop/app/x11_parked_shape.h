#pragma once

class QWidget;

namespace brelko {

// On X11, the shape the window system gives a window: none at all while it is parked, so no pixel of
// it shows and no click reaches it wherever a window manager puts it; otherwise the widget's own mask
// (or none, the whole rectangle). Elsewhere it does nothing.
void setParkedShape(QWidget& window, bool parked);

} // namespace brelko
