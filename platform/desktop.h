#pragma once

#include <string>

namespace brelko {

// What the program asks of the desktop besides windows: an error box, opening a file or an address in
// the desktop's default program, the system beep, and ending the application. Behind one interface so
// tests can see what was asked and nothing blocks.
class Desktop {
public:
    virtual ~Desktop() = default;
    // A modal error box with an error icon and an OK button.
    virtual void showError(const std::string& text) = 0;
    // Opens a bare file name (against the current directory) or an address; no shell is involved. When the
    // desktop has no program for it, a box names the file or address so the user can open it by hand.
    virtual void open(const std::string& target) = 0;
    virtual void beep() = 0;
    // Ends the event loop as soon as it runs, also when asked before it started.
    virtual void requestTermination() = 0;
    virtual bool terminationRequested() const = 0;
};

} // namespace brelko
