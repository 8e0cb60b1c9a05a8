#include "desktop/app/owned_windows.h"

#include "desktop/app/x11_window_state.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace brelko {

OwnedWindows::OwnedWindows(QWidget& owner) : owner_(owner) {}

void OwnedWindows::own(QWidget& window, Ownership ownership) {
    owned_.push_back({&window, ownership});
    window.installEventFilter(this);
}

std::vector<QWidget*> OwnedWindows::windows() const {
    std::vector<QWidget*> windows;
    for (const Owned& owned : owned_) {
        if (owned.window) {
            windows.push_back(owned.window.data());
        }
    }
    return windows;
}

bool OwnedWindows::passActivation() {
    for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it) {
        if (*it != nullptr && (*it)->isVisible()) {
            (*it)->raise();
            (*it)->activateWindow();
            return true;
        }
    }
    return false;
}

bool OwnedWindows::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate) {
        std::erase(activationOrder_, window);
        activationOrder_.emplace_back(window);
    } else if (event->type() == QEvent::Show && !event->spontaneous()) {
        // The show event comes before the mapping, and the native window exists by then: a window
        // never shown (the splash dialog when it skips itself) never has one made.
        owner_.winId();
        window->windowHandle()->setTransientParent(owner_.windowHandle());
        const auto owned =
            std::find_if(owned_.begin(), owned_.end(), [&](const Owned& o) { return o.window == window; });
        if (owned->ownership != Ownership::StandsAlone) {
            setStateBeforeMapping(*window, WindowState::SkipTaskbar, true);
            setStateBeforeMapping(*window, WindowState::Modal, owned->ownership == Ownership::Blocking);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brelko
