#pragma once

#include <QLabel>
#include <QRect>

class QMouseEvent;

namespace brelko {

// "High scores reset - Undo", drawn over the window's own pixels below the LCD while a reset of the high
// scores can be taken back; a click on it takes the reset back. It never covers the LCD.
class UndoNotice : public QLabel {
    Q_OBJECT

public:
    explicit UndoNotice(QWidget* parent);

    // Centred under the LCD's area on the window, its text at the face's scale (never below 12 px), kept
    // within the window.
    void placeUnder(const QRect& lcd, double scale);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedInside_ = false;
};

} // namespace brelko
