#include "game/handheld_routines.h"

#include <algorithm>

namespace brelko {

namespace {

constexpr int kReadyMs = 1750;

void startTimer(Timer& timer, int ms) {
    timer.setInterval(ms);
    timer.setEnabled(true);
}

} // namespace

void HandheldRoutines::Gam_Set_Mode() {
    switch (CurrentMode) {
    case ModeAllSegments:
        segments.Vid_Show_All(true);
        break;
    case ModeTime1:
        Gam_Stop_All_Timers();
        segments.Vid_Show_All(false);
        face_.setVisible(ImageId::im_panel_time_1, true);
        clockDisplays.startClock();
        break;
    case ModeTime2:
        // The clock timer started in TIME 1 keeps running and drawing the time.
        face_.setVisible(ImageId::im_panel_time_1, false);
        face_.setVisible(ImageId::im_panel_time_2, true);
        break;
    case ModeAlarm:
        Gam_Stop_All_Timers();
        segments.Vid_Show_All(false);
        face_.setVisible(ImageId::im_panel_alarm, true);
        segments.setDigit(1, 1);
        segments.setDigit(2, 2);
        segments.setDigit(3, 0);
        segments.setDigit(4, 0);
        face_.setVisible(ImageId::im_panel_time_am, true);
        clockDisplays.startAlarm();
        break;
    case ModeChrono:
        // The chronograph shows 00:00 and does not run.
        Gam_Stop_All_Timers();
        segments.Vid_Show_All(false);
        face_.setVisible(ImageId::im_panel_chrono, true);
        face_.setVisible(ImageId::im_panel_time_colon, true);
        for (int position = 1; position <= 4; ++position) {
            segments.setDigit(position, 0);
        }
        break;
    case ModeDate:
        Gam_Stop_All_Timers();
        segments.Vid_Show_All(false);
        face_.setVisible(ImageId::im_panel_date, true);
        clockDisplays.startDate();
        break;
    case ModeGameAReady:
    case ModeGameBReady: {
        const bool gameA = CurrentMode == ModeGameAReady;
        Gam_Stop_All_Timers();
        segments.Vid_Show_All(false);
        face_.setVisible(gameA ? ImageId::im_panel_game_a : ImageId::im_panel_game_b, true);
        // Another run sharing the settings may have stored a higher score since.
        int& best = gameA ? HiScoreA : HiScoreB;
        best = std::max(best, settings_.read(gameA ? setting::HiScoreA : setting::HiScoreB, best));
        segments.Vid_Show_Panel_Score(best, true);
        HeroColumn = 4;
        HeroRow = 1;
        segments.Vid_Show_Hero(HeroColumn, HeroRow, PoseUp);
        sound_.Snd_Play(SampleStart);
        startTimer(*Timer_Game_Start, kReadyMs);
        break;
    }
    case ModeGameA:
    case ModeGameB:
        // The ready mode's indicator and hero stay lit; no timer is stopped.
        Gam_Start_Game();
        break;
    default:
        // Game over leaves the last picture of the game on the LCD.
        break;
    }
}

void HandheldRoutines::Gam_Stop_All_Timers() {
    clockDisplays.stop();
    Timer_Fork->setEnabled(false);
    Timer_Game->setEnabled(false);
    Timer_Game_Over->setEnabled(false);
    Timer_Game_Start->setEnabled(false);
    Timer_Miss->setEnabled(false);
}

void HandheldRoutines::Timer_Game_StartTimer() {
    if ((CurrentMode == ModeGameAReady && !GameAHeld) || (CurrentMode == ModeGameBReady && !GameBHeld)) {
        setMode(playedFrom(CurrentMode));
    }
    Timer_Game_Start->setEnabled(false);
}

} // namespace brelko
