#pragma once

namespace brelko {

// While it lives, a display that Qt cannot open ends the program with one line on standard error,
// "brelko: cannot open a display (REASON)", and exit status 1, instead of Qt's abort, whatever the
// libraries below Qt print. Qt's messages and standard error from that time are held back and handed on
// once the display is open. Made just before the application object, dropped once it exists.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

} // namespace brelko
