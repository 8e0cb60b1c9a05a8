#pragma once

#include <QImage>

namespace brelko::skin {

// The seven-segment glyph of a digit 0..9, kGlyphWidth x kGlyphHeight skin pixels at a density, ink on
// transparency.
QImage digitGlyph(int digit, int density);

} // namespace brelko::skin
