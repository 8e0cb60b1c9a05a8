#include "desktop/shell/menu_keys.h"

namespace brelko {

MenuKey menuKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The arrows and Enter of the keypad are the same keys.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (qtKey == Qt::Key_F10) {
        return held == Qt::ShiftModifier ? MenuKey::Open : MenuKey::None;
    }
    if (held != Qt::NoModifier) {
        return MenuKey::None;
    }
    switch (qtKey) {
    case Qt::Key_Menu:
        return MenuKey::Open;
    case Qt::Key_Up:
        return MenuKey::Up;
    case Qt::Key_Down:
        return MenuKey::Down;
    case Qt::Key_Right:
        return MenuKey::Right;
    case Qt::Key_Left:
        return MenuKey::Left;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return MenuKey::Enter;
    case Qt::Key_Escape:
        return MenuKey::Escape;
    default:
        return MenuKey::None;
    }
}

} // namespace brelko
