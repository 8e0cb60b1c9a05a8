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
// a running game goes on behind it.
class SettingsNotices : public QObject {
public:
    explicit SettingsNotices(QSettingsTextStore& store);
    ~SettingsNotices() override;

    // The window the box shows over, once the event loop runs; a box asked for earlier waits for it.
    void showOver(QWidget* window) { window_ = window; }

private:
    void troubled(const std::string& message);
    void showBox(const QString& message);

    QSettingsTextStore& store_;
    QPointer<QWidget> window_;
    QTimer retry_;
    bool boxShown_ = false;
};

} // namespace brelko
