#pragma once

#include <Qt>

namespace brelko {

// The keys that work a menu without the mouse: the Menu key or Shift+F10 opens it; the arrows move in
// it, Enter (or Return) runs the row under focus or enters its submenu, Esc closes it.
enum class MenuKey { None, Open, Up, Down, Right, Left, Enter, Escape };

MenuKey menuKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace brelko
