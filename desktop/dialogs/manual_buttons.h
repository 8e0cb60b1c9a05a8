#pragma once

#include <QImage>

namespace brelko {

enum class ManualSymbol { Close, Previous, Next };

// A 16 x 14 blue button with a white symbol: raised with the symbol one pixel up and left when released,
// sunken with it one pixel down and right when pressed.
QImage manualButtonPicture(ManualSymbol symbol, bool pressed);

} // namespace brelko
