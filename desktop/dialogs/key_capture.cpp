#include "desktop/dialogs/key_capture.h"

#include "desktop/shell/virtual_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace brelko {

KeyCapture::KeyCapture(QWidget& window, Handler captured) : QObject(&window), captured_(std::move(captured)) {
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool KeyCapture::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (held_ != 0 && key->key() == held_) {
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
            held_ = 0;
        }
        return true;
    }
    const bool leftToWindow =
        key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!armed_ || event->type() != QEvent::KeyPress || leftToWindow) {
        return QObject::eventFilter(watched, event);
    }
    held_ = key->key();
    captured_(virtualKeyFor(key->key(), key->modifiers()), *key);
    return true;
}

} // namespace brelko
