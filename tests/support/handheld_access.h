#pragma once

#include "game/handheld.h"

namespace brelko::test {

// The core's tests reach a case in one step by writing the handheld's state directly (a mode without its
// entry actions, items on a row, a score at a band's edge), then assert what the operations do from there;
// they run a single described routine (a button action, a timer's handler, a level step) through its
// inside.
struct HandheldAccess {
    static HandheldState& state(Handheld& handheld) { return handheld; }
    static HandheldRoutines& routines(Handheld& handheld) { return handheld; }
};

} // namespace brelko::test
