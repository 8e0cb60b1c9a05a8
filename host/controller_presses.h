#pragma once

#include "game/game_mode.h"

#include <array>
#include <functional>

namespace brelko {

class Handheld;

// A game controller's presses and releases of the handheld's buttons (ControllerInput's onButton), handed
// to the handheld as the buttons themselves: the key bindings play no part. A press reaches the handheld
// only while the front end takes input (acceptsPresses, when set, says so); a release only for a press
// that did, so a button held while a side window opened is still let go.
class ControllerPresses {
public:
    explicit ControllerPresses(Handheld& handheld) : handheld_(handheld) {}

    std::function<bool()> acceptsPresses;

    void button(LogicalButton button, bool down);

private:
    Handheld& handheld_;
    std::array<bool, 7> pressed_{};
};

} // namespace brelko
