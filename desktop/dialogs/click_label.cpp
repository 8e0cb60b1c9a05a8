#include "desktop/dialogs/click_label.h"

#include <QMouseEvent>

namespace brelko {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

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
    if (isEnabled() && rect().contains(event->position().toPoint()) && clicked) {
        clicked();
    }
}

} // namespace brelko
