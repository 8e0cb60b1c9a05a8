#pragma once

#include "skin/segment_sheet.h"

namespace brelko::skin {

// The game's picture story: a park keeper opens the garden gates for ducklings that waddle along two
// paths. At each of the four stations: the keeper's body, his arms holding the gate overhead (up), his
// arms low at the closed gate (down), the closed gate itself (obstacle) and a tumbled duckling (miss);
// and a duckling for each of the twenty path cells.
void addGameSegments(SegmentSheet& sheet);

// A duckling walking on a path whose top is at top, centred at x, facing right for direction +1 and
// left for -1. Also drawn on the manual pages.
void drawDuckling(QPainter& painter, double x, double top, int direction);

// A duckling that bumped into a closed gate, tipped over at x below top: the miss picture.
void drawTumbledDuckling(QPainter& painter, double x, double top, int direction);

// The keeper at x with his feet at feet, facing right for +1: holding his gate open overhead, or with
// his arms low at the closed gate ahead of him.
void drawKeeper(QPainter& painter, double x, double feet, int direction, bool armsUp);

} // namespace brelko::skin
