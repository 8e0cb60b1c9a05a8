#pragma once

class QWidget;

namespace brelko {

// Places a top-level window, frame included, in the middle of its screen.
void centreOnScreen(QWidget& window);

} // namespace brelko
