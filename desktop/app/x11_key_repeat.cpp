#include "desktop/app/x11_key_repeat.h"

#include "desktop/app/x11_display.h"

#include <X11/XKBlib.h>

namespace brelko {

void requestDetectableAutoRepeat() {
    Display* display = x11Display();
    if (display == nullptr) {
        return;
    }
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
}

} // namespace brelko
