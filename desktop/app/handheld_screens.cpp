#include "desktop/app/handheld_screens.h"

#include "desktop/shell/screen_choice.h"

#include <QCursor>
#include <QGuiApplication>

namespace brelko {

std::vector<QRect> screenGeometries() {
    std::vector<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens()) {
        geometries.push_back(screen->geometry());
    }
    return geometries;
}

HandheldScreens::HandheldScreens(Settings& settings) : settings_(settings) {
    // A new window opens where the user is looking: the screen under the pointer.
    home_ = QGuiApplication::screenAt(QCursor::pos());
}

QScreen* HandheldScreens::screenOf(const QRect& frame, bool inView) const {
    if (inView) {
        const int index = screenHoldingMost(screenGeometries(), frame);
        if (index >= 0) {
            return QGuiApplication::screens().at(index);
        }
    }
    return home_ ? home_.data() : QGuiApplication::primaryScreen();
}

void HandheldScreens::settle(const QRect& frame, bool inView) {
    home_ = screenOf(frame, inView);
}

std::optional<QPoint> HandheldScreens::rememberedPlace(QSize window) const {
    if (!settings_.read(setting::RememberPlace)) {
        return std::nullopt;
    }
    const std::vector<QRect> screens = screenGeometries();
    const std::string layout = screenLayoutName(screens);
    const std::int32_t left = settings_.read(setting::PlaceLeft, layout);
    const std::int32_t top = settings_.read(setting::PlaceTop, layout);
    // A place far beyond any desktop is a damaged value, as is a missing one.
    constexpr std::int32_t kFarthest = 1 << 24;
    const auto far = [](std::int32_t edge) { return edge < -kFarthest || edge > kFarthest; };
    if (far(left) || far(top)) {
        return std::nullopt;
    }
    const QRect place(QPoint(left, top), window);
    if (screenAt(screens, place.center()) < 0) {
        return std::nullopt;
    }
    return place.topLeft();
}

void HandheldScreens::remember(QPoint topLeft) {
    if (!settings_.read(setting::RememberPlace)) {
        return;
    }
    const std::string layout = screenLayoutName(screenGeometries());
    settings_.write(setting::PlaceLeft, layout, topLeft.x());
    settings_.write(setting::PlaceTop, layout, topLeft.y());
}

} // namespace brelko
