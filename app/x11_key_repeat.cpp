#include "app/x11_key_repeat.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace brelko {

void requestDetectableAutoRepeat() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return;
    }
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

} // namespace brelko
