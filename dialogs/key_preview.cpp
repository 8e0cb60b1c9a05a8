#include "dialogs/key_preview.h"

#include "shell/virtual_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace brelko {

KeyPreview::KeyPreview(QWidget& window, Handler keyDown) : QObject(&window), keyDown_(std::move(keyDown)) {
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int virtualKey = virtualKeyFor(key->key(), key->modifiers());
    return virtualKey != 0 && keyDown_(virtualKey);
}

} // namespace brelko
