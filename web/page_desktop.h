#pragma once

#include "platform/desktop.h"

namespace brelko {

// What the core asks of the desktop, in the page: the error box and the text viewer are page elements,
// an address opens in a new tab, the beep is a short tone, and an ended run takes the handheld off the
// page.
class PageDesktop : public Desktop {
public:
    void showError(const std::string& text) override;
    void open(const std::string& target) override;
    void beep() override;
    void requestTermination() override;
    bool terminationRequested() const override { return terminated_; }

private:
    bool terminated_ = false;
};

} // namespace brelko
