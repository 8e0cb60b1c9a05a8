#include "dialogs/screen_centring.h"

#include "shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brelko {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QPoint offset = centredPosition(area.size(), window.frameGeometry().size());
    window.move(area.topLeft() + offset);
}

} // namespace brelko
