#include "platform/qt/qt_timer.h"

#include <QObject>
#include <QTimer>

namespace brelko {

namespace {

// The desktop timer's rules on a QTimer. The enabled state is kept here because a timer whose interval
// is 0 or less stays enabled without firing, where a QTimer would fire at every pass of the event loop.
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
        if (ms == interval_) {
            return;
        }
        interval_ = ms;
        timer_.stop();
        apply();
    }
    int interval() const override { return interval_; }

    void setEnabled(bool enabled) override {
        if (enabled == enabled_) {
            return;
        }
        enabled_ = enabled;
        timer_.stop();
        apply();
    }
    bool enabled() const override { return enabled_; }

private:
    void apply() {
        if (enabled_ && interval_ > 0) {
            timer_.start(interval_);
        }
    }

    QTimer timer_;
    int interval_ = 1;
    bool enabled_ = false;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace brelko
