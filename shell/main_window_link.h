#pragma once

namespace brelko {

// What a side window may ask of the handheld's main window.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Centres the window on the screen and shows it when it is hidden: the device comes up.
    virtual void showCentred() = 0;
    // Gives the window its mouse and keys back once the dialog that held them goes.
    virtual void enableInput() = 0;
    // Gives the window the keyboard, when it is shown and takes input.
    virtual void takeKeyboard() = 0;
};

} // namespace brelko
