#include "host/high_score_undo.h"

namespace brelko {

HighScoreUndo::HighScoreUndo(Handheld& handheld, TimerFactory& timers)
    : handheld_(handheld), timer_(timers.createTimer()) {
    timer_->setInterval(kOfferMs);
    timer_->onTimer = [this] { close(); };
}

void HighScoreUndo::reset() {
    if (!offered_) {
        gameA_ = handheld_.state().hiScoreA;
        gameB_ = handheld_.state().hiScoreB;
    }
    handheld_.resetHighScores();
    offered_ = true;
    // The time runs from the last reset.
    timer_->setEnabled(false);
    timer_->setEnabled(true);
    if (onChange) {
        onChange();
    }
}

bool HighScoreUndo::undo() {
    if (!offered_) {
        return false;
    }
    handheld_.restoreHighScores(gameA_, gameB_);
    close();
    return true;
}

void HighScoreUndo::close() {
    timer_->setEnabled(false);
    offered_ = false;
    if (onChange) {
        onChange();
    }
}

} // namespace brelko
