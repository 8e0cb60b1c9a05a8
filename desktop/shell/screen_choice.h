#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

namespace brelko {

// Which of the desktop's screens a window belongs to, from the screens' geometries in the desktop's
// coordinates.

// The screen holding the larger part of the window (the first of equal parts), -1 when none holds any.
int screenHoldingMost(const std::vector<QRect>& screens, const QRect& window);

// The screen holding the point, -1 for none.
int screenAt(const std::vector<QRect>& screens, QPoint point);

// Where a window of this size lies centred on the screen: half the free space on each axis, truncated
// and never before the screen's own left or top edge.
QPoint centredOn(const QRect& screen, QSize window);

// A name for the layout of the screens, usable in a settings key: each screen as width x height _
// left _ top in the order given ("1920x1080_0_0"), a minus sign written "m", joined by "__".
std::string screenLayoutName(const std::vector<QRect>& screens);

} // namespace brelko
