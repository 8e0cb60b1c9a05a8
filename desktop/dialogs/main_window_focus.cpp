#include "desktop/dialogs/main_window_focus.h"

#include "desktop/shell/main_window_link.h"

#include <QHideEvent>

namespace brelko {

void returnKeyboardToMainWindow(MainWindowLink& main, const QHideEvent& event) {
    if (!event.spontaneous()) {
        main.takeKeyboard();
    }
}

} // namespace brelko
