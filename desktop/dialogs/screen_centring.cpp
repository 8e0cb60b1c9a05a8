#include "desktop/dialogs/screen_centring.h"

#include "desktop/shell/screen_choice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brelko {

void centreOnScreen(QWidget& window, const QScreen* screen) {
    const QScreen* target = screen != nullptr ? screen : QGuiApplication::primaryScreen();
    if (target == nullptr) {
        return;
    }
    window.move(centredOn(target->geometry(), window.frameGeometry().size()));
}

} // namespace brelko
