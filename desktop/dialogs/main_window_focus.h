#pragma once

class QHideEvent;

namespace brelko {

class MainWindowLink;

// When a side window is put away, the keyboard goes back to the handheld's window, as the desktop does
// for a window's owner; a display without a window manager would otherwise leave it with nobody.
void returnKeyboardToMainWindow(MainWindowLink& main, const QHideEvent& event);

} // namespace brelko
