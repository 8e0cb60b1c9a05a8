#pragma once

#include "platform/desktop.h"

#include <functional>
#include <string>

namespace brelko {

// What the core asks of the desktop, inside a libretro front end: an error goes to the front end's log
// and its on-screen messages, there is no default program to open a file with and no beep, and an ended
// run asks the front end to shut the core down.
class RetroDesktop : public Desktop {
public:
    std::function<void(const std::string&)> onError;
    std::function<void()> onTermination;

    void showError(const std::string& text) override;
    void open(const std::string&) override {}
    void beep() override {}
    void requestTermination() override;
    bool terminationRequested() const override { return terminated_; }

private:
    bool terminated_ = false;
};

} // namespace brelko
