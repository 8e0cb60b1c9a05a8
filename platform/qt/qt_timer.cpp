#include "platform/qt/qt_timer.h"

#include <QObject>
#include <QTimer>
#include <algorithm>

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
            // The firing that ends the rest of a paused countdown; from here on the timer runs at its
            // interval again, unless the handler changes it.
            if (resuming_) {
                resuming_ = false;
                timer_.start(interval_);
            }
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

    void setPaused(bool paused) override {
        if (paused == paused_) {
            return;
        }
        paused_ = paused;
        if (paused_) {
            left_ = timer_.isActive() ? std::max(timer_.remainingTime(), 0) : interval_;
            timer_.stop();
            resuming_ = false;
        } else if (enabled_ && interval_ > 0) {
            resuming_ = left_ != interval_;
            timer_.start(left_);
        }
    }
    bool paused() const override { return paused_; }

private:
    // Starts the whole interval from now; while paused, from the resume.
    void apply() {
        resuming_ = false;
        if (paused_) {
            left_ = interval_;
        } else if (enabled_ && interval_ > 0) {
            timer_.start(interval_);
        }
    }

    QTimer timer_;
    int interval_ = 1;
    bool enabled_ = false;
    bool paused_ = false;
    // The time to the next firing, kept while paused.
    int left_ = 0;
    // Running the rest of a paused countdown rather than the interval.
    bool resuming_ = false;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace brelko
