#pragma once

#include <QLabel>
#include <QRect>

class QMouseEvent;

namespace brelko {

// One notice drawn over the window's own pixels below the LCD: white text on near-black, at the face's
// scale. A clickable one (the undo of a high-score reset) reports a left click; any other lets the mouse
// through to the handheld beneath it.
class Notice : public QLabel {
    Q_OBJECT

public:
    Notice(QWidget* parent, bool clickable);

    // Sized for its text at the face's scale (never below 12 px).
    void fitTo(double scale);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedInside_ = false;
};

} // namespace brelko
