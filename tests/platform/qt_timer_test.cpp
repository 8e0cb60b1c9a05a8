#include "platform/qt/qt_timer.h"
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
