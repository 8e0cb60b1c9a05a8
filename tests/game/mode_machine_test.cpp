#include "game/handheld.h"
#include "tests/support/handheld_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brelko {
namespace {

using test::HandheldFixture;

constexpr ImageId kIndicators[] = {
    ImageId::im_panel_game_a, ImageId::im_panel_game_b,     ImageId::im_panel_time_1,
    ImageId::im_panel_time_2, ImageId::im_panel_time_am,    ImageId::im_panel_time_pm,
    ImageId::im_panel_bell,   ImageId::im_panel_alarm,      ImageId::im_panel_date,
    ImageId::im_panel_chrono, ImageId::im_panel_time_colon,
};

// The eight timers by name, in the order the handheld declares them.
std::vector<std::pair<std::string, Timer*>> timersOf(HandheldState& h) {
    return {{"Clock", h.clockDisplays.clockTimer.get()},
            {"Date", h.clockDisplays.dateTimer.get()},
            {"Alarm", h.clockDisplays.alarmTimer.get()},
            {"Game_Start", h.readyTimer.get()},
            {"Game", h.tickTimer.get()},
            {"Miss", h.missTimer.get()},
            {"Game_Over", h.gameOverTimer.get()},
            {"Fork", h.movePoseTimer.get()}};
}

Timer* timerNamed(HandheldState& h, const std::string& name) {
    for (const auto& [timerName, timer] : timersOf(h)) {
        if (timerName == name) {
            return timer;
        }
    }
    return nullptr;
}

std::set<std::string> enabledTimers(HandheldState& h) {
    std::set<std::string> names;
    for (const auto& [name, timer] : timersOf(h)) {
        if (timer->enabled()) {
            names.insert(name);
        }
    }
    return names;
}

std::set<ImageId> litIndicators(const HandheldFixture& f) {
    std::set<ImageId> lit;
    for (ImageId id : kIndicators) {
        if (f.lit(id)) {
            lit.insert(id);
        }
    }
    return lit;
}

// What every image shows: its visibility and its picture.
std::vector<std::pair<bool, const Picture*>> snapshot(const Face& face) {
    std::vector<std::pair<bool, const Picture*>> state;
    for (int i = 0; i < kImageCount; ++i) {
        const Image& image = face.image(static_cast<ImageId>(i));
        state.emplace_back(image.visible, image.picture.get());
    }
    return state;
}

// Timers that note every disabling, so the order of a stop can be read back.
class LoggingTimer : public Timer {
public:
    explicit LoggingTimer(std::vector<const Timer*>& log) : log_(log) {}
    void setInterval(int ms) override { interval_ = ms; }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override {
        if (!enabled) {
            log_.push_back(this);
        }
        enabled_ = enabled;
    }
    bool enabled() const override { return enabled_; }
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }
    TimerState saved() const override { return {interval_, enabled_, paused_, interval_}; }
    void restore(const TimerState& state) override {
        interval_ = state.interval;
        enabled_ = state.enabled;
        paused_ = state.paused;
    }

private:
    std::vector<const Timer*>& log_;
    int interval_ = 0;
    bool enabled_ = true;
    bool paused_ = false;
};

class LoggingTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<LoggingTimer>(disabled); }
    std::vector<const Timer*> disabled;
};

// A handheld on the logging timers, sharing the fixture's other services.
struct LoggedHandheld {
    HandheldFixture f;
    LoggingTimerFactory timers;
    Handheld handheld{f.face, timers, f.settings, f.sound, f.random, f.localTime};
    HandheldState& state = test::HandheldAccess::state(handheld);
};

void click(Handheld& h, LogicalButton button) {
    h.press(button);
    h.release(button);
}

TEST(ModeMachine, CreationLeavesModeZeroAndTheLcdBlankWithEveryTimerIdle) {
    HandheldFixture f;
    EXPECT_EQ(f.state.currentMode, ModeAllSegments);
    // Every LCD segment and pressed-button picture; the skin and the click areas are not the LCD.
    for (int i = index(ImageId::btn_1_nw_down); i <= index(ImageId::im_hero_27_up); ++i) {
        const auto id = static_cast<ImageId>(i);
        if (f.face.image(id).mouse != MouseRole::Button && f.face.image(id).mouse != MouseRole::SetButton) {
            EXPECT_FALSE(f.face.image(id).visible) << imageName(id);
        }
    }
    for (const auto& [name, timer] : timersOf(f.state)) {
        EXPECT_FALSE(timer->enabled()) << name;
        EXPECT_EQ(timer->interval(), 1) << name;
    }
}

// Each entry starts from the all-segments state with every timer running, so blanking and stopping show.
TEST(ModeMachine, EntryActionsOfEachMode) {
    struct Case {
        GameMode mode;
        std::set<ImageId> indicators;
        std::string panel;
        std::set<std::string> timers;
    };
    const std::vector<Case> cases = {
        {ModeTime1, {ImageId::im_panel_time_1}, "    ", {"Clock"}},
        {ModeAlarm, {ImageId::im_panel_alarm, ImageId::im_panel_time_am}, "1200", {"Alarm"}},
        {ModeChrono, {ImageId::im_panel_chrono, ImageId::im_panel_time_colon}, "0000", {}},
        {ModeDate, {ImageId::im_panel_date}, "    ", {"Date"}},
        {ModeGameAReady, {ImageId::im_panel_game_a}, "  42", {"Game_Start"}},
        {ModeGameBReady, {ImageId::im_panel_game_b}, "1234", {"Game_Start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        HandheldFixture f;
        f.state.hiScoreA = 42;
        f.state.hiScoreB = 1234;
        f.enterMode(ModeAllSegments);
        for (const auto& [name, timer] : timersOf(f.state)) {
            timer->setEnabled(true);
        }
        f.enterMode(c.mode);
        EXPECT_EQ(f.state.currentMode, c.mode);
        EXPECT_EQ(litIndicators(f), c.indicators);
        EXPECT_EQ(f.panel(), c.panel);
        EXPECT_EQ(enabledTimers(f.state), c.timers);
        EXPECT_FALSE(f.lit(ImageId::im_panel_miss_01));
        EXPECT_FALSE(f.lit(ImageId::im_item_11));
    }
}

TEST(ModeMachine, StartedTimersRunAtTheirIntervals) {
    struct Case {
        GameMode mode;
        std::string timer;
        int interval;
    };
    for (const Case& c : std::vector<Case>{{ModeTime1, "Clock", 1},
                                           {ModeAlarm, "Alarm", 1},
                                           {ModeDate, "Date", 1},
                                           {ModeGameAReady, "Game_Start", 1750},
                                           {ModeGameBReady, "Game_Start", 1750}}) {
        SCOPED_TRACE(c.mode);
        HandheldFixture f;
        Timer& timer = *timerNamed(f.state, c.timer);
        timer.setInterval(500);
        f.enterMode(c.mode);
        EXPECT_TRUE(timer.enabled());
        EXPECT_EQ(timer.interval(), c.interval);
    }
}

TEST(ModeMachine, AllSegmentsLightsEverythingAndStartsNoTimer) {
    HandheldFixture f;
    f.enterMode(ModeAllSegments);
    EXPECT_EQ(litIndicators(f).size(), std::size(kIndicators));
    EXPECT_EQ(f.panel(), "8888");
    EXPECT_TRUE(f.lit(ImageId::im_panel_miss_10));
    EXPECT_TRUE(f.lit(ImageId::im_hero_27_down));
    EXPECT_TRUE(f.lit(ImageId::im_item_210));
    EXPECT_TRUE(enabledTimers(f.state).empty());
}

TEST(ModeMachine, ReadyModeDrawsTheHeroAtTheFirstStationAndPlaysTheStartSound) {
    HandheldFixture f;
    f.enableSound();
    f.state.heroColumn = 7;
    f.state.heroRow = 2;
    f.enterMode(ModeTime1);
    f.enterMode(ModeGameBReady);
    EXPECT_EQ(f.state.heroColumn, 4);
    EXPECT_EQ(f.state.heroRow, 1);
    EXPECT_TRUE(f.lit(ImageId::im_hero_14));
    EXPECT_TRUE(f.lit(ImageId::im_hero_14_up));
    EXPECT_FALSE(f.lit(ImageId::im_obstacle_14));
    EXPECT_FALSE(f.lit(ImageId::im_hero_27));
    EXPECT_EQ(f.played(), std::vector<std::string>{"Sound/Start.wav"});
}

TEST(ModeMachine, TimeTwoOnlySwapsTheIndicatorsAndKeepsTheClockRunning) {
    HandheldFixture f;
    f.localTime.value.hour = 21;
    f.localTime.value.minute = 45;
    f.enterMode(ModeTime1);
    f.clock.advance(1);
    ASSERT_EQ(f.panel(), " 945");
    const std::set<std::string> running = enabledTimers(f.state);
    click(f.handheld, LogicalButton::Time);
    EXPECT_EQ(f.state.currentMode, ModeTime2);
    EXPECT_EQ(f.panel(), " 945");
    EXPECT_FALSE(f.lit(ImageId::im_panel_time_1));
    EXPECT_TRUE(f.lit(ImageId::im_panel_time_2));
    EXPECT_TRUE(f.lit(ImageId::im_panel_time_pm));
    EXPECT_EQ(enabledTimers(f.state), running);
    f.localTime.value.minute = 46;
    f.clock.advance(500);
    EXPECT_EQ(f.panel(), " 946");
}

TEST(ModeMachine, GameOverEntryChangesNothing) {
    HandheldFixture f;
    f.enterMode(ModeAllSegments);
    f.state.missTimer->setEnabled(true);
    const auto before = snapshot(f.face);
    f.enterMode(ModeGameOver);
    EXPECT_EQ(snapshot(f.face), before);
    EXPECT_EQ(enabledTimers(f.state), std::set<std::string>{"Miss"});
}

TEST(ModeMachine, EveryTimerIsCreatedDisabledAtOneMillisecondWithAHandler) {
    LoggedHandheld l;
    std::set<const Timer*> distinct;
    for (const auto& [name, timer] : timersOf(l.state)) {
        EXPECT_FALSE(timer->enabled()) << name;
        EXPECT_EQ(timer->interval(), 1) << name;
        EXPECT_TRUE(static_cast<bool>(timer->onTimer)) << name;
        distinct.insert(timer);
    }
    EXPECT_EQ(distinct.size(), 8U);
}

TEST(ModeMachine, TimersAreWiredToTheirOwnHandlers) {
    LoggedHandheld l;
    HandheldState& h = l.state;
    // The clock handlers re-arm their own timer at 500 ms.
    for (Timer* timer : {h.clockDisplays.clockTimer.get(), h.clockDisplays.alarmTimer.get(),
                         h.clockDisplays.dateTimer.get()}) {
        timer->onTimer();
        EXPECT_EQ(timer->interval(), 500);
    }
    EXPECT_EQ(h.movePoseTimer->interval(), 1);
    EXPECT_EQ(h.readyTimer->interval(), 1);

    h.movePoseTimer->setEnabled(true);
    h.movePoseTimer->onTimer();
    EXPECT_TRUE(h.heroReady);
    EXPECT_FALSE(h.movePoseTimer->enabled());

    h.currentMode = ModeGameAReady;
    h.readyTimer->setEnabled(true);
    h.readyTimer->onTimer();
    EXPECT_EQ(h.currentMode, ModeGameA);
    EXPECT_FALSE(h.readyTimer->enabled());
}

TEST(ModeMachine, StopAllTimersDisablesThemInItsFixedOrder) {
    LoggedHandheld l;
    HandheldState& h = l.state;
    l.timers.disabled.clear();
    test::HandheldAccess::routines(l.handheld).stopAllTimers();
    const std::vector<const Timer*> expected = {h.clockDisplays.alarmTimer.get(),
                                                h.clockDisplays.clockTimer.get(),
                                                h.clockDisplays.dateTimer.get(),
                                                h.movePoseTimer.get(),
                                                h.tickTimer.get(),
                                                h.gameOverTimer.get(),
                                                h.readyTimer.get(),
                                                h.missTimer.get()};
    EXPECT_EQ(l.timers.disabled, expected);
    EXPECT_TRUE(enabledTimers(h).empty());
}

// Every button-driven transition, from every mode that names it: a press, without its release.
TEST(ModeMachine, ButtonTransitions) {
    struct Case {
        GameMode from;
        LogicalButton button;
        GameMode to;
    };
    std::vector<Case> cases = {
        {ModeAllSegments, LogicalButton::GameA, ModeTime1},
        {ModeAllSegments, LogicalButton::GameB, ModeTime1},
        {ModeAllSegments, LogicalButton::Time, ModeTime1},
        {ModeTime1, LogicalButton::Time, ModeTime2},
        {ModeTime2, LogicalButton::Time, ModeAlarm},
        {ModeAlarm, LogicalButton::Time, ModeChrono},
        {ModeChrono, LogicalButton::Time, ModeDate},
        {ModeDate, LogicalButton::Time, ModeTime1},
        {ModeGameOver, LogicalButton::Time, ModeTime1},
    };
    for (GameMode from : {ModeTime1, ModeTime2, ModeAlarm, ModeChrono, ModeDate, ModeGameOver}) {
        cases.push_back({from, LogicalButton::GameA, ModeGameAReady});
        cases.push_back({from, LogicalButton::GameB, ModeGameBReady});
    }
    for (GameMode from : {ModeGameAReady, ModeGameBReady, ModeGameA, ModeGameB}) {
        for (LogicalButton button : {LogicalButton::GameA, LogicalButton::GameB, LogicalButton::Time}) {
            cases.push_back({from, button, from});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " button " << static_cast<int>(c.button));
        HandheldFixture f;
        if (c.from == ModeTime2) {
            f.enterMode(ModeTime1);
        }
        f.enterMode(c.from);
        f.handheld.press(c.button);
        EXPECT_EQ(f.state.currentMode, c.to);
    }
}

TEST(ModeMachine, TimePressedFiveTimesFromTimeOneCyclesBack) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        click(f.handheld, LogicalButton::Time);
        seen.push_back(f.state.currentMode);
        f.clock.advance(10);
    }
    EXPECT_EQ(seen, (std::vector<int>{ModeTime2, ModeAlarm, ModeChrono, ModeDate, ModeTime1}));
    EXPECT_EQ(enabledTimers(f.state), std::set<std::string>{"Clock"});
    EXPECT_TRUE(f.lit(ImageId::im_panel_time_1));
    EXPECT_FALSE(f.lit(ImageId::im_panel_date));
}

TEST(ModeMachine, ChronographStaysAtZeroUntilAPress) {
    HandheldFixture f;
    f.enterMode(ModeChrono);
    const auto before = snapshot(f.face);
    f.clock.advance(60000);
    EXPECT_EQ(snapshot(f.face), before);
    EXPECT_EQ(f.panel(), "0000");
    EXPECT_TRUE(f.lit(ImageId::im_panel_time_colon));
}

// The ready timer against the game button: which mode holds at each moment.
TEST(ModeMachine, ReadyTimerStartsTheGameUnlessTheButtonIsHeld) {
    struct Case {
        LogicalButton button;
        int ready;
        int game;
    };
    for (const Case& c : {Case{LogicalButton::GameA, ModeGameAReady, ModeGameA},
                          Case{LogicalButton::GameB, ModeGameBReady, ModeGameB}}) {
        SCOPED_TRACE(c.ready);
        {
            // Pressed and released within 1750 ms: the game starts 1750 ms after the press.
            HandheldFixture f;
            f.enterMode(ModeTime1);
            f.handheld.press(c.button);
            f.clock.advance(120);
            f.handheld.release(c.button);
            EXPECT_EQ(f.state.currentMode, c.ready);
            f.clock.advance(1749 - 120);
            EXPECT_EQ(f.state.currentMode, c.ready);
            f.clock.advance(1);
            EXPECT_EQ(f.state.currentMode, c.game);
            EXPECT_FALSE(f.state.readyTimer->enabled());
            EXPECT_TRUE(f.state.tickTimer->enabled());
        }
        {
            // Held past 1750 ms: the high score stays and the game starts at the release.
            HandheldFixture f;
            f.state.hiScoreA = 77;
            f.state.hiScoreB = 77;
            f.enterMode(ModeDate);
            f.handheld.press(c.button);
            f.clock.advance(3000);
            EXPECT_EQ(f.state.currentMode, c.ready);
            EXPECT_EQ(f.panel(), "  77");
            EXPECT_FALSE(f.state.readyTimer->enabled());
            EXPECT_FALSE(f.state.tickTimer->enabled());
            f.handheld.release(c.button);
            EXPECT_EQ(f.state.currentMode, c.game);
            EXPECT_TRUE(f.state.tickTimer->enabled());
        }
    }
}

TEST(ModeMachine, GameStartKeepsTheReadyIndicatorAndHero) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    click(f.handheld, LogicalButton::GameB);
    f.clock.advance(1750);
    ASSERT_EQ(f.state.currentMode, ModeGameB);
    EXPECT_TRUE(f.lit(ImageId::im_panel_game_b));
    EXPECT_TRUE(f.lit(ImageId::im_hero_14));
    EXPECT_TRUE(f.state.heroReady);
}

TEST(ModeMachine, GameBWhileGameAIsReadyOrRunningChangesNothingOnTheLcd) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    click(f.handheld, LogicalButton::GameA);
    f.clock.advance(1000);
    for (GameMode mode : {ModeGameAReady, ModeGameA}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(f.state.currentMode, mode);
        auto before = snapshot(f.face);
        const std::set<std::string> running = enabledTimers(f.state);
        f.handheld.press(LogicalButton::GameB);
        EXPECT_EQ(f.state.currentMode, mode);
        EXPECT_EQ(enabledTimers(f.state), running);
        auto after = snapshot(f.face);
        const int pressed = static_cast<int>(ImageId::btn_game_b_down);
        EXPECT_TRUE(after[pressed].first);
        after[pressed] = before[pressed];
        EXPECT_EQ(after, before);
        f.handheld.release(LogicalButton::GameB);
        // Still the rhythm of the Game A press: the game starts at 1750 ms, not later.
        f.clock.advance(750);
    }
}

// A game left alone runs to game over; mode 10 then gives way to TIME 1 after exactly 30 s.
TEST(ModeMachine, UnattendedGameEndsInGameOverThenTimeOne) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    click(f.handheld, LogicalButton::GameA);
    const std::int64_t limit = f.clock.now() + 10 * 60 * 1000;
    while (f.state.currentMode != ModeGameOver && f.clock.now() < limit) {
        f.clock.advance(1);
    }
    ASSERT_EQ(f.state.currentMode, ModeGameOver);
    EXPECT_EQ(f.state.missCount, 5);
    EXPECT_FALSE(f.state.heroReady);
    f.clock.advance(29999);
    EXPECT_EQ(f.state.currentMode, ModeGameOver);
    f.clock.advance(1);
    EXPECT_EQ(f.state.currentMode, ModeTime1);
    EXPECT_TRUE(f.lit(ImageId::im_panel_time_1));
}

// The buttons stay held, so a game-over timer left running would show as a return to TIME 1.
TEST(ModeMachine, ButtonsLeaveGameOverAtOnceAndStopItsTimer) {
    for (auto [button, to] :
         {std::pair{LogicalButton::Time, ModeTime1}, std::pair{LogicalButton::GameA, ModeGameAReady},
          std::pair{LogicalButton::GameB, ModeGameBReady}}) {
        SCOPED_TRACE(to);
        HandheldFixture f;
        f.enterMode(ModeTime1);
        click(f.handheld, LogicalButton::GameA);
        while (f.state.currentMode != ModeGameOver && f.clock.now() < 10 * 60 * 1000) {
            f.clock.advance(1);
        }
        ASSERT_EQ(f.state.currentMode, ModeGameOver);
        f.clock.advance(100);
        f.handheld.press(button);
        EXPECT_EQ(f.state.currentMode, to);
        EXPECT_FALSE(f.state.gameOverTimer->enabled());
        f.clock.advance(30000);
        EXPECT_EQ(f.state.currentMode, to);
    }
}

} // namespace
} // namespace brelko
