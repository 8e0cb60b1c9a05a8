#include "web/page_timer.h"

#include "platform/ruled_timer.h"

#include <algorithm>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

namespace brelko {

class PageTimer : public RuledTimer {
public:
    explicit PageTimer(PageTimerFactory& factory) : factory_(factory) { factory_.timers_.push_back(this); }
    ~PageTimer() override {
        cancel();
        std::erase(factory_.timers_, this);
    }
    PageTimer(const PageTimer&) = delete;
    PageTimer& operator=(const PageTimer&) = delete;

    bool overdue(double now) const { return pending_ != 0 && due_ <= now; }
    double due() const { return due_; }

    // The next firing is planned before the handler runs, so a handler that stops, restarts or
    // re-arms the timer replaces that plan.
    void fire() {
        cancel();
        const double now = emscripten_get_now();
        const double next = due_ + interval();
        plan(next > now ? next : now + interval());
        if (onTimer) {
            onTimer();
        }
    }

private:
    static void fired(void* timer) { static_cast<PageTimer*>(timer)->fire(); }

    void startCountdown(std::int64_t ms) override {
        cancel();
        plan(emscripten_get_now() + static_cast<double>(ms));
    }
    void stopCountdown() override { cancel(); }
    std::int64_t countdownLeft() const override {
        return pending_ != 0
                   ? static_cast<std::int64_t>(std::ceil(std::max(due_ - emscripten_get_now(), 0.0)))
                   : interval();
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
