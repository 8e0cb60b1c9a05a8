#include "host/lcd_text.h"
#include "tests/game/game_rig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::GameRig;

// A handheld shown at a local date and time, after the splash dialog has lit every segment.
struct LcdRig : GameRig {
    LcdRig() {
        store.values = {{setting::HiScoreA.key, "120"}, {setting::HiScoreB.key, "7"}};
        handheld.startUp();
        handheld.setMode(ModeAllSegments);
    }
    void setTime(int hour, int minute, int month = 1, int day = 1) {
        localTime.value = {hour, minute, month, day};
    }
    // Presses and releases a button, then lets its first firing draw.
    void click(LogicalButton button) {
        handheld.press(button);
        handheld.release(button);
        clock.advance(1);
    }
    std::string text() const { return lcdText(state); }
};

struct ClockCase {
    int hour;
    int minute;
    int month;
    int day;
    int timePresses; // from TIME 1
    const char* text;
};

TEST(LcdText, EveryClockModeSaysItsNameAndWhatItsPanelShows) {
    const std::vector<ClockCase> cases{
        {10, 42, 1, 1, 0, "TIME 1, 10:42 AM"},       {0, 5, 1, 1, 0, "TIME 1, 12:05 AM"},
        {9, 7, 1, 1, 0, "TIME 1, 9:07 AM"},          {12, 30, 1, 1, 0, "TIME 1, 12:30 PM"},
        {13, 0, 1, 1, 0, "TIME 1, 1:00 PM"},         {23, 59, 1, 1, 0, "TIME 1, 11:59 PM"},
        {16, 20, 1, 1, 1, "TIME 2, 4:20 PM"},        {16, 20, 1, 1, 2, "Alarm, 12:00 AM"},
        {16, 20, 1, 1, 3, "Chronograph, 00:00"},     {16, 20, 11, 7, 4, "Date, month 11, day 7"},
        {16, 20, 1, 25, 4, "Date, month 1, day 25"}, {16, 20, 10, 31, 4, "Date, month 10, day 31"},
    };
    for (const ClockCase& c : cases) {
        LcdRig rig;
        rig.setTime(c.hour, c.minute, c.month, c.day);
        rig.click(LogicalButton::Time);
        for (int i = 0; i < c.timePresses; ++i) {
            rig.click(LogicalButton::Time);
        }
        EXPECT_EQ(rig.text(), c.text) << c.hour << ":" << c.minute << " after " << c.timePresses;
    }
}

TEST(LcdText, TheClockTextFollowsThePanelFromItsFirstFiring) {
    LcdRig rig;
    EXPECT_EQ(rig.text(), "All segments lit");
    rig.setTime(10, 42);
    rig.handheld.press(LogicalButton::Time);
    rig.handheld.release(LogicalButton::Time);
    // The mode is entered with a blank panel; the figures come at the timer's first firing.
    EXPECT_EQ(rig.text(), "TIME 1");
    rig.clock.advance(1);
    EXPECT_EQ(rig.text(), "TIME 1, 10:42 AM");
    // A new minute shows at the next firing, half a second later, and not before.
    rig.setTime(10, 43);
    rig.clock.advance(499);
    EXPECT_EQ(rig.text(), "TIME 1, 10:42 AM");
    rig.clock.advance(1);
    EXPECT_EQ(rig.text(), "TIME 1, 10:43 AM");
    // The blinking colon changes nothing in the words.
    rig.clock.advance(500);
    EXPECT_EQ(rig.text(), "TIME 1, 10:43 AM");
}

TEST(LcdText, ABlankLcdAtStartUpHasNoText) {
    GameRig rig;
    rig.handheld.startUp();
    EXPECT_EQ(lcdText(rig.state), "");
}

TEST(LcdText, AGameSaysItsHighScoreWhileReadyThenItsScoreAndMisses) {
    LcdRig rig;
    rig.click(LogicalButton::Time);
    rig.handheld.press(LogicalButton::GameA);
    rig.handheld.release(LogicalButton::GameA);
    EXPECT_EQ(rig.text(), "Game A, high score 120");
    rig.clock.advance(1749);
    EXPECT_EQ(rig.text(), "Game A, high score 120");
    rig.clock.advance(1);
    EXPECT_EQ(rig.text(), "Game A, score 0, 0 misses");

    // An item met at the hero's station is a point.
    rig.setRow(1, {3});
    rig.runTicks(2);
    EXPECT_EQ(rig.text(), "Game A, score 1, 0 misses");

    // An item that reaches a station without the hero is a miss, counted once its sequence has begun.
    rig.state.score = 12;
    rig.setRow(1, {});
    rig.setRow(2, {6});
    for (int ms = 0; ms < 10000 && rig.state.missCount == 0; ++ms) {
        rig.clock.advance(1);
    }
    EXPECT_EQ(rig.text(), "Game A, score 12, 1 miss");
    rig.state.missCount = 2;
    EXPECT_EQ(rig.text(), "Game A, score 12, 2 misses");

    rig.handheld.pause();
    EXPECT_EQ(rig.text(), "Game A paused, score 12, 2 misses");
    // The indicator blinks while paused; the words stay.
    rig.clock.advance(2000);
    EXPECT_EQ(rig.text(), "Game A paused, score 12, 2 misses");
    rig.handheld.resume();
    EXPECT_EQ(rig.text(), "Game A, score 12, 2 misses");
}

TEST(LcdText, GameBReadyPausedAndOverNameTheirGame) {
    LcdRig rig;
    rig.click(LogicalButton::GameB);
    rig.click(LogicalButton::GameB);
    EXPECT_EQ(rig.text(), "Game B, high score 7");
    rig.handheld.pause();
    EXPECT_EQ(rig.text(), "Game B paused, high score 7");
    rig.handheld.resume();
    rig.clock.advance(1750);
    ASSERT_EQ(rig.state.currentMode, ModeGameB);
    rig.state.score = 57;
    rig.handheld.setMode(ModeGameOver);
    EXPECT_EQ(rig.text(), "Game B over, score 57");
}

TEST(LcdText, TheWordsComeFromTheFrontEnd) {
    LcdRig rig;
    LcdWords german;
    german.gameA = "Spiel A";
    german.playing = "%1: %2 Punkte, %3";
    german.misses = "%1 Fehler";
    german.time1 = "ZEIT 1";
    german.reading = "%1 – %2";
    german.am = "%1 vorm.";
    rig.setTime(8, 15);
    rig.click(LogicalButton::Time);
    EXPECT_EQ(lcdText(rig.state, german), "ZEIT 1 – 8:15 vorm.");
    rig.click(LogicalButton::GameA);
    rig.clock.advance(1750);
    rig.state.score = 3;
    rig.state.missCount = 4;
    EXPECT_EQ(lcdText(rig.state, german), "Spiel A: 3 Punkte, 4 Fehler");
}

TEST(LcdText, FillingInReplacesOnlyTheNumberedMarksThereAreValuesFor) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    const std::vector<Case> cases{
        {"%2 before %1", "b before a"},
        {"%1%1", "aa"},
        {"100%, %3 and %", "100%, %3 and %"},
        {"%0 %a", "%0 %a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filledIn(c.pattern, {"a", "b"}), c.text) << c.pattern;
    }
}

} // namespace
} // namespace brelko
