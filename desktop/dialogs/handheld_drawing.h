#pragma once

#include <QRectF>

class QPainter;

namespace brelko {

// Our handheld seen from the front, fitted into a rectangle of about 3 : 2: the red body, the silver
// panel round the LCD with a few lit segments, the four round direction buttons and the three small
// buttons.
void drawHandheld(QPainter& painter, const QRectF& area);

} // namespace brelko
