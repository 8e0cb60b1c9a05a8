#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>

namespace brelko {

class QSettingsTextStore;

// Tells the player when the settings cannot be saved, which the store has said on standard error: the
// first time in a run, a box over the handheld names the file and the reason; while values wait unsaved,
// a save is tried again every few seconds, until one goes through. The box does not wait for an answer:
// a running game goes on behind it. While the handheld is parked off the screens (before the splash
// dialog's play) the box waits for it, so it never takes the window's first activation from the splash.
class SettingsNotices : public QObject {
public:
    explicit SettingsNotices(QSettingsTextStore& store);
    ~SettingsNotices() override;

    // The window the box shows over, once the event loop runs; a box asked for earlier waits for it.
    void showOver(QWidget* window) { window_ = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void troubled(const std::string& message);
    // Shows the held message once the window is on a screen.
    void showWhenOnScreen();
    bool windowOnScreen() const;

    QSettingsTextStore& store_;
    QPointer<QWidget> window_;
    QTimer retry_;
    bool boxAsked_ = false;
    // The message of the box still to show.
    QString held_;
};

} // namespace brelko
