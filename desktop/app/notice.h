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

    // Centred under the area `above` (the LCD, or the notice above this one) on the window, a gap of that
    // many skin pixels between, its text at the face's scale (never below 12 px), kept within the window.
    void placeUnder(const QRect& above, double scale, int gap);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedInside_ = false;
};

} // namespace brelko
