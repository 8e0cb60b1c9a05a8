#include "desktop/qt/qt_timer.h"

#include "platform/ruled_timer.h"

#include <QObject>
#include <QTimer>
#include <algorithm>

namespace brelko {

namespace {

// The desktop timer's rules on a QTimer, which runs at the interval; only the rest of a paused countdown
// runs for a time of its own.
class QtTimer : public RuledTimer {
public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The firing that ends the rest of a paused countdown; from here on the timer runs at its
            // interval again, unless the handler changes it.
            if (resuming_) {
                resuming_ = false;
                timer_.start(interval());
            }
            if (onTimer) {
                onTimer();
            }
        });
    }

private:
    void startCountdown(std::int64_t ms) override {
        resuming_ = ms != interval();
        timer_.start(static_cast<int>(ms));
    }
    void stopCountdown() override {
        timer_.stop();
        resuming_ = false;
    }
    std::int64_t countdownLeft() const override { return std::max(timer_.remainingTime(), 0); }

    QTimer timer_;
    // Running the rest of a paused countdown rather than the interval.
    bool resuming_ = false;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace brelko
