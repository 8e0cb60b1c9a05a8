#pragma once

#include <QIcon>
#include <QString>

namespace brelko {

// The program's icon, as the skin generator drew it: beside the executable in icons/ (the run folder),
// or in the icon theme below the prefix the executable is installed in. Empty when neither is there.
QIcon programIcon(const QString& executableFolder);

// Gives every window the program's name on the desktop: the window class of its desktop entry and the
// entry's id, so a task bar or window switcher shows one Brelko. Before any window exists.
void takeDesktopIdentity();

// Gives every window the program's icon; windows that exist already take it at once. Reading and
// handing it to the window system takes a few milliseconds, so it waits for the first frame.
void showProgramIcon();

} // namespace brelko
