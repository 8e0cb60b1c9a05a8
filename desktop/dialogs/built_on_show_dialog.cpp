#include "desktop/dialogs/built_on_show_dialog.h"

namespace brelko {

void BuiltOnShowDialog::setVisible(bool visible) {
    if (visible && !built_) {
        built_ = true;
        build();
    }
    QDialog::setVisible(visible);
}

} // namespace brelko
