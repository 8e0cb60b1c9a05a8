#include "host/notice_board.h"

#include <utility>

namespace brelko {

namespace {

const std::string kNothing;

} // namespace

NoticeBoard::NoticeBoard(Settings& settings, TimerFactory& timers)
    : settings_(settings), timer_(timers.createTimer()) {
    timer_->setInterval(kShowMs);
    timer_->onTimer = [this] {
        timer_->setEnabled(false);
        timed_.clear();
        changed();
    };
    enabledFollows_ = settings.onChange<bool>(setting::ShowNotices, [this](bool on) {
        if (!on) {
            timer_->setEnabled(false);
            timed_.clear();
        }
        changed();
    });
}

bool NoticeBoard::enabled() {
    return settings_.read(setting::ShowNotices);
}

void NoticeBoard::show(std::string text) {
    if (!enabled()) {
        return;
    }
    timed_ = std::move(text);
    // The time runs from the newest notice.
    timer_->setEnabled(false);
    timer_->setEnabled(true);
    changed();
}

void NoticeBoard::hold(std::string text) {
    held_ = std::move(text);
    changed();
}

void NoticeBoard::letGo() {
    if (held_.empty()) {
        return;
    }
    held_.clear();
    changed();
}

void NoticeBoard::followPause(bool paused, const std::string& text) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        hold(text);
    } else {
        letGo();
    }
}

const std::string& NoticeBoard::text() {
    if (!enabled()) {
        return kNothing;
    }
    return timed_.empty() ? held_ : timed_;
}

void NoticeBoard::changed() {
    if (onChange) {
        onChange();
    }
}

} // namespace brelko
