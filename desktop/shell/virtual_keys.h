#pragma once

#include <Qt>

namespace brelko {

// The desktop virtual-key code of a Qt key: letters 65-90, main-keyboard digits 48-57, keypad digits
// 96-105, Shift 16, Ctrl 17, Alt 18, Space 32, Enter 13, Esc 27, arrows 37-40, F1-F12 112-123. The state
// of Shift, Ctrl and Alt does not change the code. 0 for a key the handheld has no code for.
int virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace brelko
