#include "host/controller_presses.h"

#include "game/handheld.h"

#include <utility>

namespace brelko {

void ControllerPresses::button(LogicalButton button, bool down) {
    bool& pressed = pressed_[static_cast<int>(button)];
    if (!down) {
        if (std::exchange(pressed, false)) {
            handheld_.release(button);
        }
        return;
    }
    if (pressed || (acceptsPresses && !acceptsPresses())) {
        return;
    }
    pressed = true;
    handheld_.press(button);
}

} // namespace brelko
