#include "desktop/app/x11_parked_shape.h"

#include "desktop/app/x11_display.h"
#include "desktop/drawing/device_pixels.h"

#include <QRegion>
#include <QWidget>
#include <X11/extensions/shape.h>
#include <vector>

namespace brelko {

void setParkedShape(QWidget& window, bool parked) {
    Display* display = x11Display();
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || !XShapeQueryExtension(display, &eventBase, &errorBase)) {
        return;
    }
    // The native window is made first: Qt gives it the widget's mask when it makes it.
    const auto id = static_cast<Window>(window.winId());
    // The shape goes to the window system in device pixels, scaled as Qt scales it.
    const QRegion mask = toDevicePixels(window.mask(), window.devicePixelRatioF());
    if (!parked && mask.isEmpty()) {
        XShapeCombineMask(display, id, ShapeBounding, 0, 0, None, ShapeSet);
    } else {
        std::vector<XRectangle> rectangles;
        if (!parked) {
            for (const QRect& rect : mask) {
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
