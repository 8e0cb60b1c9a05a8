#pragma once

class QScreen;

namespace brelko {

// What a side window may ask of the handheld's main window.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Shows the window where it was last left, or else centred on its screen, when it is hidden: the
    // device comes up.
    virtual void showCentred() = 0;
    // The screen the handheld is on, where side windows are centred; before it comes up, the screen
    // under the pointer.
    virtual QScreen* handheldScreen() const = 0;
    // Gives the window its mouse and keys back once the dialog that held them goes.
    virtual void enableInput() = 0;
    // Gives the window the keyboard, when it is shown and takes input.
    virtual void takeKeyboard() = 0;
};

} // namespace brelko
