#pragma once

class QWidget;

namespace brelko {

// States a window asks of an X11 window manager (_NET_WM_STATE).
enum class WindowState {
    SkipTaskbar, // the task bar leaves it out
    Modal,       // it blocks the window it is transient for, which then passes the keyboard to it
};

// For a window about to be mapped, called from its show event, which comes before the mapping: the
// state is written on the window, where a window manager reads it at the mapping. It forgets it at
// every unmapping, so this is done at every showing. Elsewhere than on X11 it does nothing.
void setStateBeforeMapping(QWidget& window, WindowState state, bool on);

// For any window: a hidden one as above, a shown one through its window manager when one runs.
void setState(QWidget& window, WindowState state, bool on);

} // namespace brelko
