#include "desktop/dialogs/click_label.h"

#include "desktop/dialogs/accessible_role.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace brelko {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::makeControl(QAccessible::Role role, const QString& name) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    setAccessibleRole(*this, role);
}

void ClickLabel::activate() {
    if (isEnabled() && clicked) {
        clicked();
    }
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) {
        activate();
    }
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const bool activating =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isControl() && activating && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            activate();
        }
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace brelko
