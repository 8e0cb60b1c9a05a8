#pragma once

#include "platform/desktop.h"

#include <QUrl>

namespace brelko {

// The desktop services on Qt: a modal critical message box, QDesktopServices for opening files and
// addresses (never a shell or a command line) with a box naming what the desktop could not open, the
// application's beep and its termination.
class QtDesktop : public Desktop {
public:
    void showError(const std::string& text) override;
    void open(const std::string& target) override;
    void beep() override;
    void requestTermination() override;
    bool terminationRequested() const override { return terminationRequested_; }

    // What open() hands to QDesktopServices: a web or mail address as it stands, anything without a
    // scheme as a file against the current directory. Other schemes give an invalid URL and open nothing.
    static QUrl urlFor(const std::string& target);

private:
    static void showUnopened(const QUrl& url);

    bool terminationRequested_ = false;
};

} // namespace brelko
