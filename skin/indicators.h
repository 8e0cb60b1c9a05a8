#pragma once

#include "skin/segment_sheet.h"

namespace brelko::skin {

// The mode and time indicators, the colon and the ten miss marks.
void addIndicators(SegmentSheet& sheet);

// A duckling's head in profile, facing right, in a size x size box at topLeft: the miss mark, also used
// on the manual pages.
void drawDucklingHead(QPainter& painter, QPointF topLeft, double size);

} // namespace brelko::skin
