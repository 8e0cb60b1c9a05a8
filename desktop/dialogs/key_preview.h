#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace brelko {

// Lets a window see every key before its focused control, as a window with key preview does. The
// handler gets the virtual-key code of each key-down, auto-repeats included, and returns true to keep
// the key from the control. Esc while a drop-down list is open is left to the list.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<bool(int virtualKey)>;

    // Watches the window and every control it holds at this moment.
    KeyPreview(QWidget& window, Handler keyDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler keyDown_;
};

} // namespace brelko
