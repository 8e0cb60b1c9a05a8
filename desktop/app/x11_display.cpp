#include "desktop/app/x11_display.h"

#include <QGuiApplication>

namespace brelko {

Display* x11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

} // namespace brelko
