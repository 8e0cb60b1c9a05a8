#pragma once

#include "platform/timer.h"
#include "settings/settings.h"

#include <functional>
#include <memory>
#include <string>

namespace brelko {

// The short notice a front end draws over its window's own pixels, outside the LCD, to confirm a command:
// one at a time, each for 1.5 s, the newest in place of the one shown. A held notice (the pause's) stays
// until it is let go; a timed one shows over it meanwhile and it comes back afterwards. While the player
// has switched notices off (ShowNotices) none shows; a held one shows again once they are on.
class NoticeBoard {
public:
    static constexpr int kShowMs = 1500;

    NoticeBoard(Settings& settings, TimerFactory& timers);

    // A notice for 1.5 s; none while notices are off.
    void show(std::string text);
    // A notice until letGo().
    void hold(std::string text);
    void letGo();
    // The pause's notice, held while the handheld is paused: a front end calls this after every event
    // that may have paused or resumed it.
    void followPause(bool paused, const std::string& text);

    // What to draw now; empty for nothing.
    const std::string& text();
    // Notices are on, as the settings hold it now (they may be opened after the board is made).
    bool enabled();

    // Called whenever text() may have changed.
    std::function<void()> onChange;

private:
    void changed();

    Settings& settings_;
    std::unique_ptr<Timer> timer_;
    std::string timed_;
    std::string held_;
    bool paused_ = false;
    Settings::Subscription enabledFollows_;
};

} // namespace brelko
