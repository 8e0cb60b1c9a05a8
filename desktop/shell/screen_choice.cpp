#include "desktop/shell/screen_choice.h"

#include "desktop/shell/window_placement.h"

#include <cstdlib>

namespace brelko {

namespace {

std::string numberName(int value) {
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return value < 0 ? "m" + digits : digits;
}

} // namespace

int screenHoldingMost(const std::vector<QRect>& screens, const QRect& window) {
    int best = -1;
    long long bestArea = 0;
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        const QRect part = screens[i] & window;
        const long long area = part.isEmpty() ? 0 : static_cast<long long>(part.width()) * part.height();
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

int screenAt(const std::vector<QRect>& screens, QPoint point) {
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        if (screens[i].contains(point)) {
            return i;
        }
    }
    return -1;
}

QPoint centredOn(const QRect& screen, QSize window) {
    return screen.topLeft() + centredPosition(screen.size(), window);
}

std::string screenLayoutName(const std::vector<QRect>& screens) {
    std::string name;
    for (const QRect& screen : screens) {
        if (!name.empty()) {
            name += "__";
        }
        name += numberName(screen.width()) + "x" + numberName(screen.height()) + "_" +
                numberName(screen.left()) + "_" + numberName(screen.top());
    }
    return name;
}

} // namespace brelko
