#include "desktop/shell/window_placement.h"

#include <algorithm>

namespace brelko {

QPoint parkedPosition(QSize screen) {
    return {-screen.width(), -screen.height()};
}

QPoint centredPosition(QSize screen, QSize window) {
    // Integer division truncates toward zero, as the rule asks for odd and negative differences.
    const int left = (screen.width() - window.width()) / 2;
    const int top = (screen.height() - window.height()) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

} // namespace brelko
