#include "dialogs/main_window_focus.h"

#include "app/main_window.h"
#include "app/program.h"

#include <QHideEvent>

namespace brelko {

void returnKeyboardToMainWindow(Program& program, const QHideEvent& event) {
    TForm1* main = program.form1;
    if (event.spontaneous() || main == nullptr || !main->isVisible() || !main->isEnabled()) {
        return;
    }
    main->activateWindow();
}

} // namespace brelko
