#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace brelko {

// Takes the next key pressed in a window for a key binding, once armed. The handler gets the key's
// virtual-key code (0 for a key that has none) and its event, and is called once per press: the rest of
// that press, its auto-repeats and its release, reaches no control. Esc and Enter are left to the window,
// armed or not. Made after the window's KeyPreview, so it sees the keys first.
class KeyCapture : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(int virtualKey, const QKeyEvent& event)>;

    // Watches the window and every control it holds at this moment.
    KeyCapture(QWidget& window, Handler captured);

    void arm() { armed_ = true; }
    void disarm() { armed_ = false; }
    bool armed() const { return armed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler captured_;
    bool armed_ = false;
    // The Qt key of the press taken last, until its release.
    int held_ = 0;
};

} // namespace brelko
