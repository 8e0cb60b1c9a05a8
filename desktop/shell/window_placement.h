#pragma once

#include <QPoint>
#include <QSize>

namespace brelko {

// Where a parked window lies: left at minus the screen width, top at minus the screen height.
QPoint parkedPosition(QSize screen);

// Where a centred window lies: half the free screen space on each axis, truncated toward zero and
// never negative, so a window larger than the screen sits at 0 on that axis.
QPoint centredPosition(QSize screen, QSize window);

} // namespace brelko
