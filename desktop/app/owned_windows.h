#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace brelko {

// How a side window stands to the main window that owns it.
enum class Ownership {
    StandsAlone, // with a task-bar entry of its own
    Side,        // no task-bar entry of its own
    Blocking,    // no task-bar entry; while shown it blocks the owner, so a click there keeps the
                 // keyboard on it
};

// The side windows of a main window. Each is transient for it, so every window manager keeps it above
// the main window and groups them. The one active last is remembered, to hand the keyboard back to it
// as a desktop does for an owner window that cannot take it.
class OwnedWindows : public QObject {
    Q_OBJECT

public:
    explicit OwnedWindows(QWidget& owner);

    void own(QWidget& window, Ownership ownership);

    // The owned windows that still exist.
    std::vector<QWidget*> windows() const;

    // Raises and activates the owned window active last that is still shown; false when none is.
    bool passActivation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Owned {
        QPointer<QWidget> window;
        Ownership ownership;
    };

    QWidget& owner_;
    std::vector<Owned> owned_;
    std::vector<QPointer<QWidget>> activationOrder_; // the window active last at the back
};

} // namespace brelko
