#pragma once

#include "game/handheld.h"
#include "platform/timer.h"

#include <functional>
#include <memory>

namespace brelko {

// Reset Hiscores with a way back: the reset clears both high scores at once, and for 10 s afterwards
// undo() puts them back (a score won meanwhile that is higher stays). A second reset within the time
// keeps the scores of the first, so the way back always leads to the scores before any reset.
class HighScoreUndo {
public:
    static constexpr int kOfferMs = 10000;

    HighScoreUndo(Handheld& handheld, TimerFactory& timers);

    void reset();
    // While the way back is open.
    bool offered() const { return offered_; }
    // Puts the scores back and closes the way back; false, changing nothing, once it has closed.
    bool undo();

    // Called when the way back opens or closes.
    std::function<void()> onChange;

private:
    void close();

    Handheld& handheld_;
    std::unique_ptr<Timer> timer_;
    bool offered_ = false;
    int gameA_ = 0;
    int gameB_ = 0;
};

} // namespace brelko
