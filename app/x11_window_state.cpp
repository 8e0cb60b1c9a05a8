#include "app/x11_window_state.h"

#include "app/x11_display.h"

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

// The states as last written on the window.
std::vector<Atom> writtenStates(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> states;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, XA_ATOM, &type, &format, &count,
                           &remaining, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        states.assign(atoms, atoms + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return states;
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
    std::vector<Atom> states = writtenStates(display, id, property);
    std::erase(states, atom);
    if (on) {
        states.push_back(atom);
    }
    XChangeProperty(display, id, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    XFlush(display);
}

void setState(QWidget& window, WindowState state, bool on) {
    if (!window.isVisible()) {
        setStateBeforeMapping(window, state, on);
        return;
    }
    Display* display = x11Display();
    if (display == nullptr) {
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
