#pragma once

#include <QColor>

namespace brelko::skin {

// The dark liquid-crystal ink of a lit segment.
inline const QColor kInk(22, 27, 30);
// The pale glass of the LCD, lighter at the top.
inline const QColor kGlassTop(214, 219, 196);
inline const QColor kGlassBottom(194, 201, 176);
// Background art printed behind the glass.
inline const QColor kPrint(160, 168, 140);
inline const QColor kPrintWater(166, 190, 196);
inline const QColor kPrintGrass(140, 170, 118);
// The window's see-through key colour.
inline const QColor kKeyColour(255, 0, 255);

} // namespace brelko::skin
