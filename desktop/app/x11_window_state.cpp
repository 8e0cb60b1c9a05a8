#include "desktop/app/x11_window_state.h"

#include "desktop/app/x11_display.h"

#include <QWidget>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <vector>

namespace brelko {

namespace {

constexpr long kRemove = 0;
constexpr long kAdd = 1;
constexpr long kFromApplication = 1;

Atom atomOf(Display* display, WindowState state) {
    switch (state) {
    case WindowState::SkipTaskbar:
        return XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    case WindowState::Modal:
        break;
    }
    return XInternAtom(display, "_NET_WM_STATE_MODAL", False);
}

// A property of 32-bit values (atoms, windows) as last written on the window.
std::vector<unsigned long> valuesOf(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        actualType == type && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

// A window manager that follows the desktop conventions names its check window on the root window, and
// the check window names itself.
bool windowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::vector<unsigned long> named = valuesOf(display, DefaultRootWindow(display), check, XA_WINDOW);
    return !named.empty() && valuesOf(display, named.front(), check, XA_WINDOW) == named;
}

} // namespace

void setStateBeforeMapping(QWidget& window, WindowState state, bool on) {
    Display* display = x11Display();
    if (display == nullptr) {
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    const Atom property = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom atom = atomOf(display, state);
    std::vector<unsigned long> states = valuesOf(display, id, property, XA_ATOM);
    std::erase(states, atom);
    if (on) {
        states.push_back(atom);
    }
    XChangeProperty(display, id, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    XFlush(display);
}

void setState(QWidget& window, WindowState state, bool on) {
    Display* display = x11Display();
    // Without a window manager the states are only what is written on the window.
    if (display == nullptr || !window.isVisible() || !windowManagerRuns(display)) {
        setStateBeforeMapping(window, state, on);
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window.winId());
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? kAdd : kRemove;
    event.xclient.data.l[1] = static_cast<long>(atomOf(display, state));
    event.xclient.data.l[3] = kFromApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

} // namespace brelko
