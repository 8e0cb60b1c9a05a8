#pragma once

// As Xlib declares it, without Xlib's macros, which clash with Qt's headers.
typedef struct _XDisplay Display;

namespace brelko {

// The X11 display the program's windows are on; null on any other window system.
Display* x11Display();

} // namespace brelko
