#pragma once

#include <QImage>

namespace brelko::skin {

// The seven-segment glyph of a digit 0..9, kGlyphWidth x kGlyphHeight, ink on transparency.
QImage digitGlyph(int digit);

} // namespace brelko::skin
