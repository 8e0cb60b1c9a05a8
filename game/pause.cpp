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
    return CurrentMode == ModeGameAReady || CurrentMode == ModeGameA ? ImageId::im_panel_game_a
                                                                     : ImageId::im_panel_game_b;
}

void HandheldRoutines::pause() {
    if (Paused || !inRunningGame(CurrentMode)) {
        return;
    }
    Paused = true;
    for (Timer* timer : gameTimers()) {
        timer->setPaused(true);
    }
    // Dark at once, so the pause shows the moment it begins.
    face_.setVisible(gameIndicator(), false);
    Timer_Pause_Blink->setInterval(kBlinkMs);
    Timer_Pause_Blink->setEnabled(true);
}

void HandheldRoutines::resume() {
    if (!Paused) {
        return;
    }
    Paused = false;
    Timer_Pause_Blink->setEnabled(false);
    face_.setVisible(gameIndicator(), true);
    for (Timer* timer : gameTimers()) {
        timer->setPaused(false);
    }
    // A game button let go during the pause, after its hold had outlasted the ready time, starts its game
    // now, as that release would have done.
    const bool held = CurrentMode == ModeGameAReady ? GameAHeld : GameBHeld;
    if ((CurrentMode == ModeGameAReady || CurrentMode == ModeGameBReady) && !held &&
        !Timer_Game_Start->enabled()) {
        setMode(playedFrom(CurrentMode));
    }
}

void HandheldRoutines::togglePause() {
    if (Paused) {
        resume();
    } else {
        pause();
    }
}

void HandheldRoutines::Timer_Pause_BlinkTimer() {
    const ImageId indicator = gameIndicator();
    face_.setVisible(indicator, !face_.image(indicator).visible);
}

} // namespace brelko
