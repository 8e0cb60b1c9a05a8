#include "desktop/drawing/face_placement.h"

#include <cmath>

namespace brelko {

namespace {

// A centre that falls on an edge belongs to the pixel after it, however the arithmetic rounds.
constexpr double kOnEdge = 1e-9;

// The first window pixel whose centre lies at or beyond the face coordinate.
int firstPixelFrom(double face, double zoom, double shift) {
    return static_cast<int>(std::ceil(face * zoom + shift - 0.5 - kOnEdge));
}

int facePixelOf(int windowPixel, double zoom, double shift) {
    return static_cast<int>(std::floor((windowPixel + 0.5 - shift) / zoom + kOnEdge));
}

} // namespace

bool FacePlacement::keepsOwnSize(ImageId id) {
    return id == ImageId::btn_game_menu_background || id == ImageId::btn_game_menu_top;
}

QRect FacePlacement::windowRect(ImageId id, const Rect& rect) const {
    if (isIdentity() || keepsOwnSize(id)) {
        return {rect.left, rect.top, rect.width, rect.height};
    }
    const int left = firstPixelFrom(rect.left, zoom, shift.x());
    const int top = firstPixelFrom(rect.top, zoom, shift.y());
    const int right = firstPixelFrom(double(rect.left) + rect.width, zoom, shift.x());
    const int bottom = firstPixelFrom(double(rect.top) + rect.height, zoom, shift.y());
    return {left, top, right - left, bottom - top};
}

QRect FacePlacement::reach(ImageId id, const QRect& rect) const {
    if (isIdentity() || keepsOwnSize(id)) {
        return rect;
    }
    // Smooth scaling blends each window pixel from the skin pixels next to it.
    const QRect around = rect.adjusted(-1, -1, 1, 1);
    return QRectF(around.left() * zoom + shift.x(), around.top() * zoom + shift.y(), around.width() * zoom,
                  around.height() * zoom)
        .toAlignedRect();
}

QPoint FacePlacement::toFace(QPoint windowPos) const {
    if (isIdentity()) {
        return windowPos;
    }
    return {facePixelOf(windowPos.x(), zoom, shift.x()), facePixelOf(windowPos.y(), zoom, shift.y())};
}

ImageId FacePlacement::hitTest(const Face& face, QPoint windowPos) const {
    for (const ImageId id : {ImageId::btn_game_menu_top, ImageId::btn_game_menu_background}) {
        const Image& image = face.image(id);
        if (image.visible && image.rect.contains(windowPos.x(), windowPos.y())) {
            return id;
        }
    }
    const QPoint at = toFace(windowPos);
    return face.hitTest(at.x(), at.y(), ImageId::btn_game_menu_background);
}

} // namespace brelko
