#pragma once

#include "display/face.h"

#include <QColor>
#include <QRect>
#include <cstdint>

namespace brelko {

// The core's rectangles and colours as Qt's. A colour of the core is 0x00BBGGRR: red in the lowest byte.
inline QRect toQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

inline Rect fromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QColor fromColourRef(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

inline std::uint32_t toColourRef(QColor colour) {
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

} // namespace brelko
