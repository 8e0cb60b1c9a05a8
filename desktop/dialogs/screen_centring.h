#pragma once

class QScreen;
class QWidget;

namespace brelko {

// Places a top-level window, frame included, in the middle of a screen: the one given, or the primary
// screen when none is.
void centreOnScreen(QWidget& window, const QScreen* screen);

} // namespace brelko
