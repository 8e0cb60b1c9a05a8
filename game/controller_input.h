#pragma once

#include "game/game_mode.h"

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace brelko {

// The controls of a game controller that press the handheld's buttons: the left thumb's for its left
// buttons, the right thumb's for its right ones.
enum class PadButton : int { DpadUp = 0, DpadDown, North, South, West, Start, Back };
enum class PadStick : int { LeftY = 0, RightY };

// Turns the controls of any number of controllers into presses and releases of the seven buttons. A
// button goes down when the first control holding it does and up when the last one lets go, so several
// controllers (and both of a thumb's controls) act together. A stick presses past half its travel and
// lets go below a third of it, so a thumb resting near the threshold does not chatter.
class ControllerInput {
public:
    std::function<void(LogicalButton button, bool down)> onButton;

    void buttonChanged(int controller, PadButton button, bool down);
    // value runs from -32768 (up) to 32767 (down).
    void stickMoved(int controller, PadStick stick, int value);
    // Lets go of everything the controller held.
    void removed(int controller);

private:
    // A button control, or one direction of a stick.
    using Control = std::pair<int, int>;

    void hold(Control control, LogicalButton button);
    void letGo(Control control);

    std::map<Control, LogicalButton> held_;
    std::array<int, 7> holders_{};
};

} // namespace brelko
