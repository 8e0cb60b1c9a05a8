#pragma once

#include "display/stations.h"
#include "game/handheld_state.h"
#include "platform/local_time.h"
#include "platform/random_source.h"
#include "platform/timer.h"
#include "settings/settings.h"
#include "sound/sound_output.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brelko {

// The handheld's inside: its state, its eight timers and the routines that drive its LCD, with the
// operations a host calls on top of them. Hosts reach it only through Handheld. Its parts live in game/:
// - handheld_routines.cpp: construction (the timers wired to their handlers), startUp, setMode and
//   resetHighScores;
// - mode_machine.cpp: each mode's entry actions, stopping the timers, the end of the ready time;
// - game_tick.cpp: a game's start, its level and speed, the tick (misses, catches, the rows' advance);
// - miss_sequence.cpp: the steps of a miss and of game over;
// - button_actions.cpp: the seven buttons' presses and releases and the hero's move pose;
// - key_input.cpp: the key bindings, the buttons' hints and keys by virtual-key code;
// - pause.cpp: pause, resume and the paused game's blinking indicator;
// - save_and_restore.cpp: the whole state saved as a block and taken back.
class HandheldRoutines : public HandheldState {
public:
    HandheldRoutines(Face& face, TimerFactory& timers, Settings& settings, SoundOutput& sound,
                     RandomSource& random, LocalTime& localTime);

    // What the program's start does to the handheld once its window is laid out: the key bindings and the
    // high scores from the settings, every button released, the hero not ready to move, the all-segments
    // state stored without drawing (the LCD stays dark until it is entered).
    void startUp();
    // Stores a mode and runs its entry actions.
    void setMode(GameMode mode);
    // Both high scores back to 0, kept and stored.
    void resetHighScores();
    // Both high scores back to the given ones where those are higher, kept and stored: a reset taken
    // back.
    void restoreHighScores(int gameA, int gameB);
    // New keys for the seven bindings in button order, each a name index (game/key_bindings.h): kept,
    // stored, turned into key codes and named in the buttons' hints.
    void applyKeyBindings(const std::array<std::int32_t, 7>& nameIndices);
    // Pause. A running game (from its ready mode to its game over) stops every timer where it stands; the
    // LCD holds its picture and the game's indicator blinks once a second. Elsewhere pause() does nothing.
    // While paused, the press of any handheld button resumes and does nothing more: the whole of that
    // press, up to its release, stays away from the game. On resume every timer goes on with the time it
    // had left. A mode change ends a pause.
    void pause();
    void resume();
    void togglePause();
    bool paused() const { return gamePaused; }

    // The whole handheld as a block of savedStateSize() bytes: the mode, the game, the held buttons, the
    // pause, every timer with the time it has left, the LCD and the random source's state.
    std::vector<std::uint8_t> saveState() const;
    static std::size_t savedStateSize();
    // Takes back a block saveState() wrote, here or in another run, and goes on from there: the same
    // presses at the same times then give the same LCD. A damaged, truncated or foreign block is refused
    // (false) and the handheld goes on unchanged. A high score stays the higher of the block's and the
    // present one, so a restore never loses one.
    bool restoreState(std::span<const std::uint8_t> bytes);

    // The key bindings as they are now, for the windows to show and to hand on.
    const KeyBindingTable& keyBindings() const { return bindingTable; }

    // Mode machine.
    void runModeEntry();
    void stopAllTimers();
    void readyEnded();

    // Game tick, scoring and speed.
    void startGame();
    void setLevel();
    void gameTick();

    // Miss and game-over sequences.
    void nextMissStep();
    void nextGameOverStep();

    // Button actions.
    void gameAPressed();
    void gameAReleased();
    void gameBPressed();
    void gameBReleased();
    void timePressed();
    void timeReleased();
    void nwPressed();
    void nwReleased();
    void nePressed();
    void neReleased();
    void swPressed();
    void swReleased();
    void sePressed();
    void seReleased();
    void endMovePose();
    void blinkPausedIndicator();

    // Press and release of a handheld button, whatever pressed it: the mouse on its click area, a
    // controller, a bound key.
    void press(LogicalButton button);
    void release(LogicalButton button);

    // Key bindings and input mapping.
    void setUpKeys();
    void setButtonHints();
    // A key's press and release by desktop virtual-key code: a bound key presses its button, the arrow
    // keys alone or in pairs press the directions.
    void keyDown(int key);
    void keyUp(int key);

private:
    // Game A and Game B share one press rule and one release rule; the four directions share one.
    void gameButtonDown(ImageId pressed, bool& held, GameMode readyMode);
    void gameButtonUp(ImageId pressed, bool& held, GameMode readyMode);
    void directionDown(ImageId pressed, Station station);
    // Lights each item image whose cell's state passes lit and darkens the others.
    void showItems(bool (*lit)(int cellState));

    // Every timer of the handheld: the eight a pause holds, then the pause's blink (the order of a saved
    // state); const through a const handheld.
    template <class Self> static auto allTimers(Self& self) {
        return std::array{self.clockDisplays.clockTimer.get(),
                          self.clockDisplays.dateTimer.get(),
                          self.clockDisplays.alarmTimer.get(),
                          self.readyTimer.get(),
                          self.tickTimer.get(),
                          self.missTimer.get(),
                          self.gameOverTimer.get(),
                          self.movePoseTimer.get(),
                          self.pauseBlinkTimer.get()};
    }

    // The timers a pause holds, and the indicator it blinks.
    std::array<Timer*, 8> gameTimers();
    ImageId gameIndicator() const;
    // A press while paused resumes and is taken; true when a press or release belongs to such a press.
    bool takenByResume(int key, bool down);
    bool takenByResume(LogicalButton button, bool down);

    Face& face_;
    Settings& settings_;
    SoundOutput& sound_;
    RandomSource& random_;
};

} // namespace brelko
