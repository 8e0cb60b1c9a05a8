#pragma once

#include <Qt>

namespace brelko {

// The size keys: Ctrl with Plus (or the key that carries it, =), Minus, or 0, on the main keyboard or
// the keypad. No other modifier may be held with Ctrl.
enum class ZoomKey { None, Larger, Smaller, Reset };

ZoomKey zoomKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace brelko
