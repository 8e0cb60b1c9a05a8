#pragma once

#include "display/face.h"
#include "display/segments.h"
#include "game/game_mode.h"
#include "game/key_bindings.h"
#include "platform/local_time.h"
#include "platform/random_source.h"
#include "platform/timer.h"
#include "settings/settings.h"
#include "sound/sound_output.h"

#include <array>
#include <cstdint>
#include <memory>

namespace brelko {

// The handheld: its state, its eight timers and the operations that drive its LCD. The shell hosts it;
// tests run it on a manual clock.
class Handheld {
public:
    Handheld(Face& face, TimerFactory& timers, Settings& settings, SoundOutput& sound, RandomSource& random,
             LocalTime& localTime);

    Face& face;
    Segments segments;
    Settings& settings;
    SoundOutput& sound;
    RandomSource& random;
    LocalTime& localTime;

    // Mode machine.
    GameMode CurrentMode = ModeAllSegments;

    // Game state; rows 1..2 and cells 1..10 are used.
    int ItemLanes[3][11]{};
    int Score = 0;
    int MaxItems = 0;
    int GamePhase = 1;
    int MissStation = 0;
    int HeroColumn = 4;
    int HeroRow = 1;
    bool HeroReady = false;
    int MissCount = 0;
    int MissStep = 0;
    int HiScoreA = 0;
    int HiScoreB = 0;

    // Buttons held and arrows held.
    bool GameAHeld = false;
    bool GameBHeld = false;
    bool TimeHeld = false;
    bool LeftArrowHeld = false;
    bool UpArrowHeld = false;
    bool RightArrowHeld = false;
    bool DownArrowHeld = false;

    // Keys.
    KeyNameList KeyNames;
    KeyBindingTable KeyBindings{};

    // The eight timers, created disabled at 1 ms, each wired to its handler.
    std::unique_ptr<Timer> Timer_Clock;
    std::unique_ptr<Timer> Timer_Date;
    std::unique_ptr<Timer> Timer_Alarm;
    std::unique_ptr<Timer> Timer_Game_Start;
    std::unique_ptr<Timer> Timer_Game;
    std::unique_ptr<Timer> Timer_Miss;
    std::unique_ptr<Timer> Timer_Game_Over;
    std::unique_ptr<Timer> Timer_Fork;

    // What the program's start does to the handheld once its window is laid out: the key bindings and the
    // high scores from the settings, every button released, the hero not ready to move, the all-segments
    // state stored without drawing (the LCD stays dark until it is entered).
    void startUp();
    // Stores a mode and runs its entry actions.
    void setMode(GameMode mode);
    // Both high scores back to 0, kept and stored.
    void resetHighScores();
    // New keys for the seven bindings in button order, each a 1-based index into the key names: kept,
    // stored, turned into key codes and named in the buttons' hints.
    void applyKeyBindings(const std::array<std::int32_t, 7>& nameIndices);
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

    // Press and release of a button by the mouse on its click area (left button only).
    void buttonDown(LogicalButton button);
    void buttonUp(LogicalButton button);

    // Key bindings and input mapping.
    void setUpKeys();
    void Inp_Set_Hints();
    void FormKeyDown(int key);
    void FormKeyUp(int key);

    // Clock, alarm and date displays.
    void Timer_ClockTimer();
    void Timer_AlarmTimer();
    void Timer_DateTimer();
};

} // namespace brelko
