#include "host/menu_focus.h"

namespace brelko {

void MenuFocus::step(int by) {
    const int count = static_cast<int>(takesFocus_.size());
    int at = row_ ? *row_ : (by > 0 ? -1 : count);
    for (int tried = 0; tried < count; ++tried) {
        at = (at + by + count) % count;
        if (takesFocus_[static_cast<std::size_t>(at)]) {
            row_ = at;
            return;
        }
    }
}

} // namespace brelko
