#include "web/page_timer.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

namespace brelko {

class PageTimer : public Timer {
public:
    explicit PageTimer(PageTimerFactory& factory) : factory_(factory) { factory_.timers_.push_back(this); }
    ~PageTimer() override {
        cancel();
        std::erase(factory_.timers_, this);
    }
    PageTimer(const PageTimer&) = delete;
    PageTimer& operator=(const PageTimer&) = delete;

    void setInterval(int ms) override {
        if (ms == interval_) {
            return;
        }
        interval_ = ms;
        restart();
    }
    int interval() const override { return interval_; }

    void setEnabled(bool enabled) override {
        if (enabled == enabled_) {
            return;
        }
        enabled_ = enabled;
        restart();
    }
    bool enabled() const override { return enabled_; }

    // Paused, the countdown's rest is kept and goes on from the resume.
    void setPaused(bool paused) override {
        if (paused == paused_) {
            return;
        }
        paused_ = paused;
        if (paused_) {
            left_ = pending_ != 0 ? std::max(due_ - emscripten_get_now(), 0.0) : interval_;
            cancel();
        } else if (enabled_ && interval_ > 0) {
            plan(emscripten_get_now() + left_);
        }
    }
    bool paused() const override { return paused_; }

    bool overdue(double now) const { return pending_ != 0 && due_ <= now; }
    double due() const { return due_; }

    // The next firing is planned before the handler runs, so a handler that stops, restarts or
    // re-arms the timer replaces that plan.
    void fire() {
        cancel();
        const double now = emscripten_get_now();
        const double next = due_ + interval_;
        plan(next > now ? next : now + interval_);
        if (onTimer) {
            onTimer();
        }
    }

private:
    static void fired(void* timer) { static_cast<PageTimer*>(timer)->fire(); }

    // A timer with an interval of 0 or less stays enabled without firing; a paused one takes the whole
    // interval from the resume.
    void restart() {
        cancel();
        if (paused_) {
            left_ = interval_;
        } else if (enabled_ && interval_ > 0) {
            plan(emscripten_get_now() + interval_);
        }
    }

    void plan(double due) {
        due_ = due;
        pending_ = emscripten_set_timeout(&PageTimer::fired, due_ - emscripten_get_now(), this);
    }

    void cancel() {
        if (pending_ != 0) {
            emscripten_clear_timeout(pending_);
            pending_ = 0;
        }
    }

    PageTimerFactory& factory_;
    int interval_ = 1;
    bool enabled_ = false;
    bool paused_ = false;
    // The time to the next firing, kept while paused.
    double left_ = 0;
    double due_ = 0;
    long pending_ = 0;
};

std::unique_ptr<Timer> PageTimerFactory::createTimer() {
    return std::make_unique<PageTimer>(*this);
}

// One at a time, each found anew, since a handler may stop or re-arm any timer.
void PageTimerFactory::catchUp() {
    for (;;) {
        const double now = emscripten_get_now();
        PageTimer* first = nullptr;
        for (PageTimer* timer : timers_) {
            if (timer->overdue(now) && (first == nullptr || timer->due() < first->due())) {
                first = timer;
            }
        }
        if (first == nullptr) {
            return;
        }
        first->fire();
    }
}

} // namespace brelko
