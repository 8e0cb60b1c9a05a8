#pragma once

#include "game/handheld_routines.h"

namespace brelko {

namespace test {
struct HandheldAccess;
}

// The handheld as a host drives it: start-up, the mode, the key bindings, the high-score reset, the
// press and release of a button (the mouse, a controller and a key all end there) and of a key, pause and
// resume, the save and restore of the whole state, and the state, read-only. The described routines stay
// inside; only the core's tests reach them, through one door.
class Handheld : private HandheldRoutines {
public:
    using HandheldRoutines::HandheldRoutines;

    // The state as it is now, read-only: the host looks, only the operations change it.
    const HandheldState& state() const { return *this; }

    using HandheldRoutines::applyKeyBindings;
    using HandheldRoutines::keyBindings;
    using HandheldRoutines::keyDown;
    using HandheldRoutines::keyUp;
    using HandheldRoutines::pause;
    using HandheldRoutines::paused;
    using HandheldRoutines::press;
    using HandheldRoutines::release;
    using HandheldRoutines::resetHighScores;
    using HandheldRoutines::restoreHighScores;
    using HandheldRoutines::restoreState;
    using HandheldRoutines::resume;
    using HandheldRoutines::savedStateSize;
    using HandheldRoutines::saveState;
    using HandheldRoutines::setMode;
    using HandheldRoutines::startUp;
    using HandheldRoutines::togglePause;

private:
    // The core's tests set up a case by writing the state directly and run single routines, through this
    // one door.
    friend struct test::HandheldAccess;
};

} // namespace brelko
