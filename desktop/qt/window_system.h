#pragma once

namespace brelko {

// On a Wayland desktop that also offers an X display (XWayland), asks Qt for X11 unless the user chose a
// platform in QT_QPA_PLATFORM: a Wayland client cannot place its own windows, and the program parks,
// centres and lays out its windows itself. Without an X display it stays on Wayland. Call before the
// application object exists.
void preferXWayland();

} // namespace brelko
