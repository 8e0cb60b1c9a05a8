#include "desktop/dialogs/key_preview.h"

#include "desktop/shell/virtual_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace brelko {

namespace {

// An open drop-down list is a popup window of its own, holding the list's view.
bool inPopup(QObject* watched) {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window()->windowType() == Qt::Popup;
}

} // namespace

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
    // Esc in an open drop-down list belongs to the list, which closes and leaves the window as it was.
    if (key->key() == Qt::Key_Escape && inPopup(watched)) {
        return QObject::eventFilter(watched, event);
    }
    const int virtualKey = virtualKeyFor(key->key(), key->modifiers());
    return virtualKey != 0 && keyDown_(virtualKey);
}

} // namespace brelko
