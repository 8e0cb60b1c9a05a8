#include "tests/support/handheld_fixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace brelko::test {
namespace {

// A handheld in its clock modes, with readers for the panel's clock elements.
struct ClockRun : HandheldFixture {
    void setTime(int hour, int minute) {
        localTime.value.hour = hour;
        localTime.value.minute = minute;
    }
    void setDate(int month, int day) {
        localTime.value.month = month;
        localTime.value.day = day;
    }
    bool colon() const { return lit(ImageId::im_panel_time_colon); }

    // Advances one millisecond at a time up to the absolute time `until`, checking at each step that the
    // colon follows the one-second rhythm whose first lit millisecond is `firstLit`.
    void expectBlinkUntil(std::int64_t until, std::int64_t firstLit) {
        while (clock.now() < until) {
            clock.advance(1);
            const bool expected = (clock.now() - firstLit) % 1000 < 500;
            ASSERT_EQ(colon(), expected) << "at " << clock.now() << " ms";
        }
    }
};

struct ClockDisplays : ::testing::Test, ClockRun {};

struct ClockCase {
    int hour;
    int minute;
    const char* panel;
    bool pm;
};

TEST_F(ClockDisplays, ClockShowsTwelveHourTimeWithBlankLeadingPosition) {
    const ClockCase cases[] = {
        {0, 5, "1205", false},  {9, 7, " 907", false},   {12, 30, "1230", true}, {13, 0, " 100", true},
        {23, 59, "1159", true}, {0, 0, "1200", false},   {12, 0, "1200", true},  {1, 0, " 100", false},
        {10, 0, "1000", false}, {11, 45, "1145", false}, {22, 10, "1010", true},
    };
    enterMode(ModeTime1);
    for (const ClockCase& c : cases) {
        setTime(c.hour, c.minute);
        clock.advance(1000);
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(panel(), c.panel);
        EXPECT_EQ(lit(ImageId::im_panel_time_am), !c.pm);
        EXPECT_EQ(lit(ImageId::im_panel_time_pm), c.pm);
        EXPECT_TRUE(lit(ImageId::im_panel_time_1));
    }
}

TEST_F(ClockDisplays, DateShowsMonthAndDayWithBlankTens) {
    const struct {
        int month;
        int day;
        const char* panel;
    } cases[] = {
        {11, 7, "11 7"}, {1, 25, " 125"}, {10, 31, "1031"}, {1, 1, " 1 1"}, {12, 10, "1210"}, {9, 9, " 9 9"},
    };
    setTime(15, 0);
    enterMode(ModeDate);
    for (const auto& c : cases) {
        setDate(c.month, c.day);
        clock.advance(1000);
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(panel(), c.panel);
        EXPECT_FALSE(lit(ImageId::im_panel_time_am));
        EXPECT_FALSE(lit(ImageId::im_panel_time_pm));
        EXPECT_TRUE(lit(ImageId::im_panel_date));
    }
}

TEST_F(ClockDisplays, NothingIsDrawnBeforeTheFirstFiring) {
    setTime(9, 7);
    enterMode(ModeTime1);
    EXPECT_EQ(panel(), "    ");
    EXPECT_FALSE(colon());
    clock.advance(1);
    EXPECT_EQ(panel(), " 907");
    EXPECT_TRUE(colon());
}

TEST_F(ClockDisplays, ColonBlinksFromTimeOneIntoTimeTwoWithoutABreak) {
    setTime(14, 25);
    enterMode(ModeTime1);
    EXPECT_FALSE(colon());
    expectBlinkUntil(1737, 1);
    EXPECT_EQ(panel(), " 225");

    // Pressing Time swaps the indicators and touches nothing else.
    const bool colonBefore = colon();
    enterMode(ModeTime2);
    EXPECT_EQ(colon(), colonBefore);
    EXPECT_EQ(panel(), " 225");
    EXPECT_TRUE(lit(ImageId::im_panel_time_pm));
    EXPECT_FALSE(lit(ImageId::im_panel_time_1));
    EXPECT_TRUE(lit(ImageId::im_panel_time_2));
    expectBlinkUntil(5000, 1);
    EXPECT_EQ(panel(), " 225");
    EXPECT_TRUE(lit(ImageId::im_panel_time_2));
}

TEST_F(ClockDisplays, ReenteringTimeOneRestartsTheRhythmFromALitColon) {
    enterMode(ModeTime1);
    clock.advance(250);
    enterMode(ModeDate);
    expectBlinkUntil(1700, 251);
    enterMode(ModeTime1);
    EXPECT_FALSE(colon());
    expectBlinkUntil(4000, 1701);
}

TEST_F(ClockDisplays, ChangedTimeShowsAtTheNextFiringOnly) {
    const struct {
        int fromHour, fromMinute, toHour, toMinute;
        const char* before;
        const char* after;
        bool pmAfter;
    } cases[] = {
        {9, 59, 10, 0, " 959", "1000", false}, // a minute and hour change
        {11, 59, 12, 0, "1159", "1200", true}, // into the afternoon
        {23, 59, 0, 0, "1159", "1200", false}, // midnight
        {1, 59, 3, 0, " 159", " 300", false},  // daylight saving time begins
        {2, 59, 2, 0, " 259", " 200", false},  // daylight saving time ends
        {8, 15, 20, 40, " 815", " 840", true}, // the system clock set by hand
    };
    for (const auto& c : cases) {
        ClockRun run;
        run.setTime(c.fromHour, c.fromMinute);
        run.enterMode(ModeTime1);
        run.clock.advance(1);
        run.clock.advance(200);
        run.setTime(c.toHour, c.toMinute);
        run.clock.advance(299);
        SCOPED_TRACE(c.after);
        EXPECT_EQ(run.panel(), c.before);
        EXPECT_TRUE(run.colon());
        run.clock.advance(1);
        EXPECT_EQ(run.panel(), c.after);
        EXPECT_EQ(run.lit(ImageId::im_panel_time_pm), c.pmAfter);
        EXPECT_EQ(run.lit(ImageId::im_panel_time_am), !c.pmAfter);
        EXPECT_FALSE(run.colon());
        run.expectBlinkUntil(3000, 1);
    }
}

TEST_F(ClockDisplays, ChangedDateShowsAtTheNextFiring) {
    setDate(1, 31);
    enterMode(ModeDate);
    clock.advance(300);
    setDate(2, 1);
    EXPECT_EQ(panel(), " 131");
    clock.advance(201);
    EXPECT_EQ(panel(), " 2 1");
}

TEST_F(ClockDisplays, AlarmShowsTwelveAmWithABlinkingColonWhateverTheTime) {
    setTime(17, 45);
    enterMode(ModeAlarm);
    expectBlinkUntil(1500, 1);
    setTime(6, 3);
    expectBlinkUntil(4000, 1);
    EXPECT_EQ(panel(), "1200");
    EXPECT_TRUE(lit(ImageId::im_panel_time_am));
    EXPECT_FALSE(lit(ImageId::im_panel_time_pm));
    EXPECT_TRUE(lit(ImageId::im_panel_alarm));
}

TEST_F(ClockDisplays, ChronographShowsZeroWithASteadyColon) {
    setTime(17, 45);
    enterMode(ModeTime1);
    clock.advance(700);
    enterMode(ModeChrono);
    for (int step = 0; step < 40; ++step) {
        clock.advance(100);
        ASSERT_TRUE(colon()) << "at " << clock.now() << " ms";
        ASSERT_EQ(panel(), "0000");
    }
    EXPECT_FALSE(lit(ImageId::im_panel_time_am));
    EXPECT_FALSE(lit(ImageId::im_panel_time_pm));
    EXPECT_TRUE(lit(ImageId::im_panel_chrono));
}

TEST_F(ClockDisplays, EveryFiringReArmsItsTimerAtHalfASecond) {
    const struct {
        GameMode mode;
        OwnedTimer brelko::ClockDisplays::*timer;
    } cases[] = {
        {ModeTime1, &brelko::ClockDisplays::clockTimer},
        {ModeAlarm, &brelko::ClockDisplays::alarmTimer},
        {ModeDate, &brelko::ClockDisplays::dateTimer},
    };
    for (const auto& c : cases) {
        ClockRun run;
        run.enterMode(c.mode);
        Timer& timer = *(run.state.clockDisplays.*c.timer);
        EXPECT_EQ(timer.interval(), 1);
        run.clock.advance(1);
        EXPECT_TRUE(timer.enabled()) << "mode " << c.mode;
        EXPECT_EQ(timer.interval(), 500) << "mode " << c.mode;
    }
}

} // namespace
} // namespace brelko::test
