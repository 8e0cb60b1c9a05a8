#include "desktop/shell/zoom_keys.h"

namespace brelko {

ZoomKey zoomKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Shift is how some layouts reach Plus; the keypad is where the key lies, not a modifier.
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held != Qt::ControlModifier) {
        return ZoomKey::None;
    }
    switch (qtKey) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomKey::Larger;
    case Qt::Key_Minus:
        return ZoomKey::Smaller;
    case Qt::Key_0:
        return ZoomKey::Reset;
    default:
        return ZoomKey::None;
    }
}

} // namespace brelko
