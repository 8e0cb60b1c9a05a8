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

// The handheld's inside: its state, its eight timers and the described routines that drive its LCD, with
// the operations a host calls on top of them. Hosts reach it only through Handheld.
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
    bool paused() const { return Paused; }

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
    const KeyBindingTable& keyBindings() const { return KeyBindings; }

    // Mode machine.
    void Gam_Set_Mode();
    void Gam_Stop_All_Timers();
    void Timer_Game_StartTimer();

    // Game tick, scoring and speed.
    void Gam_Start_Game();
    void Gam_Set_Level();
    void Timer_GameTimer();

    // Miss and game-over sequences.
    void Timer_MissTimer();
    void Timer_Game_OverTimer();

    // Button actions.
    void Inp_game_a_down();
    void Inp_game_a_up();
    void Inp_game_b_down();
    void Inp_game_b_up();
    void Inp_time_down();
    void Inp_time_up();
    void Inp_1_nw_down();
    void Inp_1_nw_up();
    void Inp_2_ne_down();
    void Inp_2_ne_up();
    void Inp_3_sw_down();
    void Inp_3_sw_up();
    void Inp_4_se_down();
    void Inp_4_se_up();
    void Timer_ForkTimer();
    void Timer_Pause_BlinkTimer();

    // Press and release of a handheld button, whatever pressed it: the mouse on its click area, a
    // controller, a bound key.
    void press(LogicalButton button);
    void release(LogicalButton button);

    // Key bindings and input mapping.
    void setUpKeys();
    void Inp_Set_Hints();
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
        return std::array{self.clockDisplays.Timer_Clock.get(),
                          self.clockDisplays.Timer_Date.get(),
                          self.clockDisplays.Timer_Alarm.get(),
                          self.Timer_Game_Start.get(),
                          self.Timer_Game.get(),
                          self.Timer_Miss.get(),
                          self.Timer_Game_Over.get(),
                          self.Timer_Fork.get(),
                          self.Timer_Pause_Blink.get()};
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
