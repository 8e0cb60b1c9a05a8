#pragma once

#include <QImage>

namespace brelko {

enum class ManualSymbol { Close, Previous, Next };

// A 16 x 14 blue button with a white symbol: raised with the symbol one pixel up and left when released,
// sunken with it one pixel down and right when pressed; drawn at a density, each of its pixels density x
// density of the picture's, which says so as its device pixel ratio.
QImage manualButtonPicture(ManualSymbol symbol, bool pressed, int density = 1);

} // namespace brelko
