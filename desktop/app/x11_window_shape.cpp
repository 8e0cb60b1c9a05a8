#include "desktop/app/x11_window_shape.h"

#include "desktop/app/x11_display.h"

#include <QWidget>
#include <X11/extensions/shape.h>
#include <vector>

namespace brelko {

namespace {

Display* shapingDisplay() {
    Display* display = x11Display();
    int eventBase = 0;
    int errorBase = 0;
    return display != nullptr && XShapeQueryExtension(display, &eventBase, &errorBase) ? display : nullptr;
}

} // namespace

bool shapesInDevicePixels() {
    return shapingDisplay() != nullptr;
}

void setWindowSystemShape(QWidget& window, const std::optional<QRegion>& shape, bool parked) {
    Display* display = shapingDisplay();
    if (display == nullptr) {
        return;
    }
    // The native window is made first: Qt gives it the widget's mask when it makes it.
    const auto id = static_cast<Window>(window.winId());
    if (!parked && !shape) {
        XShapeCombineMask(display, id, ShapeBounding, 0, 0, None, ShapeSet);
    } else {
        std::vector<XRectangle> rectangles;
        if (!parked) {
            rectangles.reserve(static_cast<std::size_t>(shape->rectCount()));
            for (const QRect& rect : *shape) {
                rectangles.push_back({static_cast<short>(rect.x()), static_cast<short>(rect.y()),
                                      static_cast<unsigned short>(rect.width()),
                                      static_cast<unsigned short>(rect.height())});
            }
        }
        XShapeCombineRectangles(display, id, ShapeBounding, 0, 0, rectangles.data(),
                                static_cast<int>(rectangles.size()), ShapeSet, Unsorted);
    }
    XFlush(display);
}

} // namespace brelko
