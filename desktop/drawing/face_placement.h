#pragma once

#include "display/face.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace brelko {

// How the face lies on its window, in the window's logical pixels: every skin pixel zoom pixels wide,
// the face moved by shift. The in-window menu's two images keep their own size at the window's corner,
// whatever the zoom. A window pixel belongs to the skin pixel its centre falls in.
struct FacePlacement {
    QSize window;
    double zoom = 1;
    QPointF shift;

    // The face lies on the window pixel for pixel.
    bool isIdentity() const { return zoom == 1 && shift.isNull(); }
    bool operator==(const FacePlacement&) const = default;

    // The images drawn at their own size over the zoomed face: the in-window menu's.
    static bool keepsOwnSize(ImageId id);

    // The window pixels whose centres fall in an image's rectangle.
    QRect windowRect(ImageId id, const Rect& rect) const;
    // The window's area a change of the face inside rect may reach, smoothing included.
    QRect reach(ImageId id, const QRect& rect) const;
    // The skin pixel that the centre of a window pixel falls in.
    QPoint toFace(QPoint windowPos) const;
    // The topmost visible image at a window pixel, or ImageId::Count.
    ImageId hitTest(const Face& face, QPoint windowPos) const;
};

} // namespace brelko
