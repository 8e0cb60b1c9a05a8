#pragma once

#include "settings/settings.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <optional>

namespace brelko {

// The screen the handheld's window belongs to, and the place it was last left on each layout of the
// desktop's screens.
class HandheldScreens {
public:
    explicit HandheldScreens(Settings& settings);

    // The window's screen: the one holding the larger part of frame while the window is in view, else
    // the one it was last in view on; at first, the screen under the pointer.
    QScreen* screenOf(const QRect& frame, bool inView) const;
    // Takes the screen the window is on now as its own, for the layouts made while it is out of view.
    void settle(const QRect& frame, bool inView);
    void setScreen(QScreen* screen) { home_ = screen; }

    // Where the window was last left on the screens as they are now, when remembering is on and a
    // window of this size there would have its middle on a screen.
    std::optional<QPoint> rememberedPlace(QSize window) const;
    // Keeps the window's top-left corner as its place on the screens as they are now, when remembering
    // is on.
    void remember(QPoint topLeft);

private:
    Settings& settings_;
    QPointer<QScreen> home_;
};

// The geometries of the desktop's screens, in Qt's order.
std::vector<QRect> screenGeometries();

} // namespace brelko
