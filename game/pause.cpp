#include "game/handheld.h"

#include <algorithm>

namespace brelko {

namespace {

// On for half a second, off for half a second.
constexpr int kBlinkMs = 500;

} // namespace

// Every timer but the blink itself.
std::array<Timer*, 8> HandheldRoutines::gameTimers() {
    std::array<Timer*, 8> timers{};
    const auto all = allTimers(*this);
    std::copy_n(all.begin(), timers.size(), timers.begin());
    return timers;
}

ImageId HandheldRoutines::gameIndicator() const {
    return currentMode == ModeGameAReady || currentMode == ModeGameA ? ImageId::im_panel_game_a
                                                                     : ImageId::im_panel_game_b;
}

void HandheldRoutines::pause() {
    if (gamePaused || !inRunningGame(currentMode)) {
        return;
    }
    gamePaused = true;
    for (Timer* timer : gameTimers()) {
        timer->setPaused(true);
    }
    // Dark at once, so the pause shows the moment it begins.
    face_.setVisible(gameIndicator(), false);
    pauseBlinkTimer->setInterval(kBlinkMs);
    pauseBlinkTimer->setEnabled(true);
}

void HandheldRoutines::resume() {
    if (!gamePaused) {
        return;
    }
    gamePaused = false;
    pauseBlinkTimer->setEnabled(false);
    face_.setVisible(gameIndicator(), true);
    for (Timer* timer : gameTimers()) {
        timer->setPaused(false);
    }
    // A game button let go during the pause, after its hold had outlasted the ready time, starts its game
    // now, as that release would have done.
    const bool held = currentMode == ModeGameAReady ? gameAHeld : gameBHeld;
    if ((currentMode == ModeGameAReady || currentMode == ModeGameBReady) && !held && !readyTimer->enabled()) {
        setMode(playedFrom(currentMode));
    }
}

void HandheldRoutines::togglePause() {
    if (gamePaused) {
        resume();
    } else {
        pause();
    }
}

void HandheldRoutines::blinkPausedIndicator() {
    const ImageId indicator = gameIndicator();
    face_.setVisible(indicator, !face_.image(indicator).visible);
}

} // namespace brelko
