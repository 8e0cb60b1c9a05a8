#include "desktop/qt/qt_timer.h"
#include "tests/support/qt_application.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brelko {
namespace {

// Each timer runs at 400 ms; 300 ms after the start something is done to it. A precise timer never
// fires early, so the lower bounds are exact; the upper bounds leave room for a loaded machine.
struct QtTimerCase {
    std::string name;
    std::function<void(Timer&)> change;
    qint64 earliest;
    qint64 latest;
};

TEST(QtTimerTest, FollowsTheDesktopTimerRulesOnARealEventLoop) {
    test::QtApplication qt;
    const std::vector<QtTimerCase> cases{
        {"same interval keeps the countdown", [](Timer& t) { t.setInterval(400); }, 400, 560},
        {"enabling again keeps the countdown", [](Timer& t) { t.setEnabled(true); }, 400, 560},
        {"different interval restarts from now", [](Timer& t) { t.setInterval(401); }, 701, 860},
        {"disable and enable restarts from now",
         [](Timer& t) {
             t.setEnabled(false);
             t.setEnabled(true);
         },
         700, 860},
    };
    QtTimerFactory factory;
    QElapsedTimer clock;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<qint64> firstFiring(cases.size(), -1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        timers.push_back(factory.createTimer());
        timers[i]->onTimer = [&, i] {
            if (firstFiring[i] < 0) {
                firstFiring[i] = clock.elapsed();
            }
        };
        timers[i]->setInterval(400);
    }
    auto silent = factory.createTimer();
    int silentFirings = 0;
    silent->onTimer = [&] { ++silentFirings; };
    silent->setInterval(0);
    silent->setEnabled(true);

    QEventLoop loop;
    QTimer::singleShot(300, Qt::PreciseTimer, [&] {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            cases[i].change(*timers[i]);
        }
    });
    QTimer::singleShot(1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    clock.start();
    for (auto& timer : timers) {
        timer->setEnabled(true);
    }
    loop.exec();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_GE(firstFiring[i], cases[i].earliest) << cases[i].name;
        EXPECT_LT(firstFiring[i], cases[i].latest) << cases[i].name;
    }
    EXPECT_EQ(silentFirings, 0) << "a zero interval never fires";
    EXPECT_TRUE(silent->enabled());
}

// A 300 ms timer paused at about 100 and resumed at about 400 fires the 200 ms it had left after the
// resume, then every 300 ms; one given a new interval during the pause runs it whole from the resume.
// The moments are read where the pause and the resume really ran; the upper bounds leave room for a
// loaded machine.
TEST(QtTimerTest, APausedTimerContinuesWithTheTimeItHadLeft) {
    test::QtApplication qt;
    QtTimerFactory factory;
    QElapsedTimer clock;
    auto kept = factory.createTimer();
    auto changed = factory.createTimer();
    std::vector<qint64> keptFirings;
    std::vector<qint64> changedFirings;
    kept->onTimer = [&] { keptFirings.push_back(clock.elapsed()); };
    changed->onTimer = [&] { changedFirings.push_back(clock.elapsed()); };
    qint64 pausedAt = 0;
    qint64 resumedAt = 0;
    QEventLoop loop;
    QTimer::singleShot(100, Qt::PreciseTimer, [&] {
        pausedAt = clock.elapsed();
        kept->setPaused(true);
        changed->setPaused(true);
        changed->setInterval(350);
    });
    QTimer::singleShot(400, Qt::PreciseTimer, [&] {
        EXPECT_TRUE(keptFirings.empty());
        resumedAt = clock.elapsed();
        kept->setPaused(false);
        changed->setPaused(false);
    });
    QTimer::singleShot(1300, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    clock.start();
    for (Timer* timer : {kept.get(), changed.get()}) {
        timer->setInterval(300);
        timer->setEnabled(true);
    }
    loop.exec();

    const qint64 due = resumedAt + 300 - pausedAt;
    ASSERT_GE(keptFirings.size(), 2U);
    EXPECT_GE(keptFirings[0], due - 2);
    EXPECT_LT(keptFirings[0], due + 150);
    EXPECT_GE(keptFirings[1] - keptFirings[0], 299);
    ASSERT_GE(changedFirings.size(), 1U);
    EXPECT_GE(changedFirings[0], resumedAt + 349);
    EXPECT_LT(changedFirings[0], resumedAt + 500);
}

TEST(QtTimerTest, StartsDisabledAtOneMillisecondAndStopsWhenDisabled) {
    test::QtApplication qt;
    QtTimerFactory factory;
    auto timer = factory.createTimer();
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(timer->interval(), 1);
    int firings = 0;
    timer->onTimer = [&] {
        if (++firings == 3) {
            timer->setEnabled(false);
        }
    };
    timer->setInterval(5);
    timer->setEnabled(true);
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(firings, 3);
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(timer->interval(), 5);
}

} // namespace
} // namespace brelko
