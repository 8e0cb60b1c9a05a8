#pragma once

#include <QRectF>

class QPainter;

namespace brelko {

// Our handheld seen from the front, fitted into a rectangle of about 4 : 3: the body, the LCD with a
// few lit segments, the four direction buttons and the three small buttons.
void drawHandheld(QPainter& painter, const QRectF& area);

} // namespace brelko
