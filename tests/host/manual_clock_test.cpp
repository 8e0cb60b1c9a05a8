#include "host/manual_clock.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brelko {
namespace {

using Times = std::vector<std::int64_t>;

// A timer that records the virtual moment of each of its firings.
struct RecordingTimer {
    explicit RecordingTimer(ManualClock& clock) : timer(clock.createTimer()) {
        timer->onTimer = [this, &clock] { fired.push_back(clock.now()); };
    }
    std::unique_ptr<Timer> timer;
    Times fired;
};

TEST(ManualClockTest, NewTimerIsDisabledAtOneMillisecondAndSilent) {
    ManualClock clock;
    RecordingTimer t(clock);
    EXPECT_FALSE(t.timer->enabled());
    EXPECT_EQ(t.timer->interval(), 1);
    clock.advance(1000);
    EXPECT_TRUE(t.fired.empty());
    EXPECT_EQ(clock.now(), 1000);
}

TEST(ManualClockTest, EnabledTimerFiresEveryIntervalFromTheMomentItStarts) {
    ManualClock clock;
    clock.advance(7);
    RecordingTimer t(clock);
    t.timer->setInterval(100);
    t.timer->setEnabled(true);
    clock.advance(300);
    EXPECT_EQ(t.fired, (Times{107, 207, 307}));
}

TEST(ManualClockTest, OneMillisecondTimerFiresAtTheNextMillisecond) {
    ManualClock clock;
    RecordingTimer t(clock);
    t.timer->setEnabled(true);
    clock.advance(1);
    EXPECT_EQ(t.fired, (Times{1}));
    clock.advance(2);
    EXPECT_EQ(t.fired, (Times{1, 2, 3}));
}

TEST(ManualClockTest, SmallStepsFireExactlyLikeOneLongStep) {
    ManualClock stepped;
    ManualClock whole;
    RecordingTimer a(stepped);
    RecordingTimer b(whole);
    for (RecordingTimer* t : {&a, &b}) {
        t->timer->setInterval(37);
        t->timer->setEnabled(true);
    }
    for (int i = 0; i < 500; ++i) {
        stepped.advance(1);
    }
    whole.advance(500);
    EXPECT_EQ(a.fired, b.fired);
    EXPECT_EQ(a.fired.size(), 13U);
    EXPECT_EQ(stepped.now(), whole.now());
}

// A 100 ms timer started at 0 fires at 100 and 200; at 250 something is done to it.
struct ChangeCase {
    std::string name;
    std::function<void(Timer&)> change;
    Times firedAfter;
};

class ManualClockChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// Starts the 100 ms timer at 0 and runs the clock to 250; the firings at 100 and 200 are checked and
// cleared.
void runToTwoHundredFifty(ManualClock& clock, RecordingTimer& t) {
    t.timer->setInterval(100);
    t.timer->setEnabled(true);
    clock.advance(250);
    ASSERT_EQ(t.fired, (Times{100, 200}));
    t.fired.clear();
}

TEST_P(ManualClockChangeTest, ChangeAtTwoHundredFifty) {
    ManualClock clock;
    RecordingTimer t(clock);
    runToTwoHundredFifty(clock, t);
    GetParam().change(*t.timer);
    clock.advance(350);
    EXPECT_EQ(t.fired, GetParam().firedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ManualClockChangeTest,
    ::testing::Values(
        ChangeCase{"SameIntervalKeepsTheRhythm", [](Timer& t) { t.setInterval(100); }, {300, 400, 500, 600}},
        ChangeCase{"DifferentIntervalRestartsFromNow", [](Timer& t) { t.setInterval(150); }, {400, 550}},
        ChangeCase{"ShorterIntervalRestartsFromNow",
                   [](Timer& t) { t.setInterval(30); },
                   {280, 310, 340, 370, 400, 430, 460, 490, 520, 550, 580}},
        ChangeCase{"EnablingAgainChangesNothing", [](Timer& t) { t.setEnabled(true); }, {300, 400, 500, 600}},
        ChangeCase{"DisablingSilences", [](Timer& t) { t.setEnabled(false); }, {}},
        ChangeCase{"DisableThenEnableRestartsFromNow",
                   [](Timer& t) {
                       t.setEnabled(false);
                       t.setEnabled(true);
                   },
                   {350, 450, 550}},
        ChangeCase{"ChangeAndChangeBackRestartsFromNow",
                   [](Timer& t) {
                       t.setInterval(40);
                       t.setInterval(100);
                   },
                   {350, 450, 550}},
        ChangeCase{"DisabledTimerGivenNewIntervalStaysSilent",
                   [](Timer& t) {
                       t.setEnabled(false);
                       t.setInterval(10);
                   },
                   {}},
        ChangeCase{"ZeroIntervalNeverFires", [](Timer& t) { t.setInterval(0); }, {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// The same 100 ms timer paused at 250, changed during the pause, resumed at 400 and run to 750.
class ManualClockPauseTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ManualClockPauseTest, PausedAtTwoHundredFiftyResumedAtFourHundred) {
    ManualClock clock;
    RecordingTimer t(clock);
    runToTwoHundredFifty(clock, t);
    t.timer->setPaused(true);
    GetParam().change(*t.timer);
    clock.advance(150);
    EXPECT_TRUE(t.fired.empty());
    EXPECT_TRUE(t.timer->paused());
    t.timer->setPaused(false);
    clock.advance(350);
    EXPECT_EQ(t.fired, GetParam().firedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Pause, ManualClockPauseTest,
    ::testing::Values(
        ChangeCase{"TheRestOfTheCountdownRunsAfterTheResume", [](Timer&) {}, {450, 550, 650, 750}},
        ChangeCase{"SameIntervalKeepsTheRest", [](Timer& t) { t.setInterval(100); }, {450, 550, 650, 750}},
        ChangeCase{"PausingAgainKeepsTheRest", [](Timer& t) { t.setPaused(true); }, {450, 550, 650, 750}},
        ChangeCase{"EnablingAgainKeepsTheRest", [](Timer& t) { t.setEnabled(true); }, {450, 550, 650, 750}},
        ChangeCase{"NewIntervalRunsWholeFromTheResume", [](Timer& t) { t.setInterval(150); }, {550, 700}},
        ChangeCase{"DisabledStaysSilent", [](Timer& t) { t.setEnabled(false); }, {}},
        ChangeCase{"DisableThenEnableRunsWholeFromTheResume",
                   [](Timer& t) {
                       t.setEnabled(false);
                       t.setEnabled(true);
                   },
                   {500, 600, 700}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(ManualClockTest, ATimerPausedWhileDisabledStartsItsWholeIntervalAtTheResume) {
    ManualClock clock;
    RecordingTimer t(clock);
    t.timer->setInterval(70);
    t.timer->setPaused(true);
    clock.advance(10);
    t.timer->setEnabled(true);
    clock.advance(200);
    EXPECT_TRUE(t.fired.empty());
    t.timer->setPaused(false);
    clock.advance(140);
    EXPECT_EQ(t.fired, (Times{280, 350}));
}

TEST(ManualClockTest, DueTimersFireInTimeOrderWithCreationOrderBreakingTies) {
    ManualClock clock;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Timer>> timers;
    const std::vector<std::pair<std::string, int>> plan{{"A", 30}, {"B", 20}, {"C", 10}};
    for (const auto& step : plan) {
        timers.push_back(clock.createTimer());
        timers.back()->setInterval(step.second);
        timers.back()->onTimer = [&log, &clock, name = step.first] {
            log.push_back(name + std::to_string(clock.now()));
        };
    }
    // Started in reverse, so only creation order can put A before B and C at the same moment.
    for (auto it = timers.rbegin(); it != timers.rend(); ++it) {
        (*it)->setEnabled(true);
    }
    clock.advance(60);
    EXPECT_EQ(log, (std::vector<std::string>{"C10", "B20", "C20", "A30", "C30", "B40", "C40", "C50", "A60",
                                             "B60", "C60"}));
}

// Two timers due at 100; the first created acts on the second from its handler.
struct SameMomentCase {
    std::string name;
    std::function<void(Timer&)> firstDoes;
    Times secondFires;
};

class ManualClockSameMomentTest : public ::testing::TestWithParam<SameMomentCase> {};

TEST_P(ManualClockSameMomentTest, EarlierHandlerActsOnLaterTimer) {
    ManualClock clock;
    auto first = clock.createTimer();
    RecordingTimer second(clock);
    first->setInterval(100);
    second.timer->setInterval(100);
    first->onTimer = [&] {
        if (clock.now() == 100) {
            GetParam().firstDoes(*second.timer);
        }
    };
    first->setEnabled(true);
    second.timer->setEnabled(true);
    clock.advance(300);
    EXPECT_EQ(second.fired, GetParam().secondFires);
}

INSTANTIATE_TEST_SUITE_P(
    StaleSchedules, ManualClockSameMomentTest,
    ::testing::Values(
        SameMomentCase{"DisabledDoesNotFire", [](Timer& t) { t.setEnabled(false); }, {}},
        SameMomentCase{
            "ReArmedFiresOnItsNewSchedule", [](Timer& t) { t.setInterval(50); }, {150, 200, 250, 300}},
        SameMomentCase{"RestartedFiresOneIntervalLater",
                       [](Timer& t) {
                           t.setEnabled(false);
                           t.setEnabled(true);
                       },
                       {200, 300}},
        SameMomentCase{"SameIntervalStillFiresNow", [](Timer& t) { t.setInterval(100); }, {100, 200, 300}}),
    [](const ::testing::TestParamInfo<SameMomentCase>& info) { return info.param.name; });

TEST(ManualClockTest, HandlerReArmsItsOwnIntervalStepByStep) {
    ManualClock clock;
    RecordingTimer t(clock);
    const std::vector<int> steps{20, 30};
    std::size_t step = 0;
    t.timer->setInterval(10);
    t.timer->onTimer = [&] {
        t.fired.push_back(clock.now());
        if (step < steps.size()) {
            t.timer->setInterval(steps[step++]);
        } else {
            t.timer->setEnabled(false);
        }
    };
    t.timer->setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(t.fired, (Times{10, 30, 60}));
}

TEST(ManualClockTest, HandlerStartsAnotherTimerThatFiresWithinTheSameAdvance) {
    ManualClock clock;
    auto starter = clock.createTimer();
    RecordingTimer started(clock);
    starter->setInterval(100);
    starter->onTimer = [&] {
        starter->setEnabled(false);
        started.timer->setEnabled(true);
    };
    started.timer->setInterval(1);
    starter->setEnabled(true);
    clock.advance(103);
    EXPECT_EQ(started.fired, (Times{101, 102, 103}));
}

TEST(ManualClockTest, DestroyedTimerNoLongerFires) {
    ManualClock clock;
    int firings = 0;
    auto doomed = clock.createTimer();
    doomed->onTimer = [&] { ++firings; };
    doomed->setEnabled(true);
    clock.advance(3);
    doomed.reset();
    clock.advance(10);
    EXPECT_EQ(firings, 3);
}

TEST(ManualClockTest, HandlerMayDestroyItsOwnTimerOrOneDueAtTheSameMoment) {
    ManualClock clock;
    auto killer = clock.createTimer();
    std::unique_ptr<Timer> victim = clock.createTimer();
    int victimFirings = 0;
    victim->onTimer = [&] { ++victimFirings; };
    killer->onTimer = [&] {
        victim.reset();
        killer.reset();
    };
    for (Timer* t : {killer.get(), victim.get()}) {
        t->setInterval(50);
        t->setEnabled(true);
    }
    clock.advance(200);
    EXPECT_EQ(killer, nullptr);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(victimFirings, 0);
}

TEST(ManualClockTest, TimerOutlivingItsClockIsHarmless) {
    std::unique_ptr<Timer> timer;
    {
        ManualClock clock;
        timer = clock.createTimer();
        timer->setEnabled(true);
    }
    timer->setInterval(5);
    timer->setEnabled(false);
    EXPECT_EQ(timer->interval(), 5);
    EXPECT_FALSE(timer->enabled());
}

TEST(ManualClockTest, WatchersAreToldAroundEveryFiringWhichTimerFires) {
    ManualClock clock;
    std::vector<std::string> events;
    std::unique_ptr<Timer> a = clock.createTimer();
    std::unique_ptr<Timer> b = clock.createTimer();
    const auto name = [&](const Timer* timer) {
        return timer == a.get() ? "a" : timer == b.get() ? "b" : "?";
    };
    a->onTimer = [&] { events.push_back("a fires"); };
    // The handler destroys its own timer: the watcher after it is still told, by address only.
    b->onTimer = [&] {
        events.push_back("b fires");
        b.reset();
    };
    clock.beforeFiring = [&](const Timer* timer) { events.push_back(std::string("before ") + name(timer)); };
    clock.afterFiring = [&](const Timer* timer) { events.push_back(std::string("after ") + name(timer)); };
    a->setInterval(20);
    a->setEnabled(true);
    b->setInterval(30);
    b->setEnabled(true);
    clock.advance(40);
    EXPECT_EQ(events, (std::vector<std::string>{"before a", "a fires", "after a", "before b", "b fires",
                                                "after ?", "before a", "a fires", "after a"}));
}

// A timer's saved state taken over by a timer on another clock: the rest of the countdown, then every
// interval; a paused one keeps its rest until resumed; a disabled one stays silent.
TEST(ManualClockTest, RestoredTimerGoesOnWithTheTimeItHadLeft) {
    ManualClock first;
    RecordingTimer running(first);
    running.timer->setInterval(100);
    running.timer->setEnabled(true);
    RecordingTimer paused(first);
    paused.timer->setInterval(40);
    paused.timer->setEnabled(true);
    RecordingTimer disabled(first);
    disabled.timer->setInterval(10);
    first.advance(130);
    paused.timer->setPaused(true);
    first.advance(500);
    EXPECT_EQ(running.timer->saved(), (TimerState{100, true, false, 70}));
    EXPECT_EQ(paused.timer->saved(), (TimerState{40, true, true, 30}));
    EXPECT_EQ(disabled.timer->saved(), (TimerState{10, false, false, 10}));

    ManualClock second;
    second.advance(1000);
    RecordingTimer a(second);
    RecordingTimer b(second);
    RecordingTimer c(second);
    a.timer->restore(running.timer->saved());
    b.timer->restore(paused.timer->saved());
    c.timer->restore(disabled.timer->saved());
    EXPECT_EQ(a.timer->saved(), running.timer->saved());
    EXPECT_EQ(b.timer->saved(), paused.timer->saved());
    second.advance(300);
    EXPECT_EQ(a.fired, (Times{1070, 1170, 1270}));
    EXPECT_TRUE(b.fired.empty());
    b.timer->setPaused(false);
    second.advance(100);
    EXPECT_EQ(b.fired, (Times{1330, 1370}));
    EXPECT_TRUE(c.fired.empty());
}

} // namespace
} // namespace brelko
