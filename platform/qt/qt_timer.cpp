#include "platform/qt/qt_timer.h"

#include <QObject>
#include <QTimer>

namespace brelko {

namespace {

class QtTimer : public Timer {
public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTimer) {
                onTimer();
            }
        });
    }

    // QTimer::setInterval restarts a running timer even for the same value; only a change may restart.
    void setInterval(int ms) override {
        if (ms != timer_.interval()) {
            timer_.setInterval(ms);
        }
    }
    int interval() const override { return timer_.interval(); }

    void setEnabled(bool enabled) override {
        if (enabled && !timer_.isActive()) {
            timer_.start();
        } else if (!enabled) {
            timer_.stop();
        }
    }
    bool enabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace brelko
