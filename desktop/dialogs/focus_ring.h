#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace brelko {

// A ring 2 pixels wide, 1 pixel out from the window's control that has the keyboard, or gets it back when
// the window does, drawn over everything in the window. Its colour is a light yellow or a dark blue,
// whichever stands out more against what lies around the control, so it keeps at least 3:1 to its surround on
// light and dark parts of a window alike.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 2;
    static constexpr int kGap = 1;
    static inline const QColor kLight{255, 214, 64};
    static inline const QColor kDark{8, 41, 82};

    explicit FocusRing(QWidget& window);

    QColor colour() const { return colour_; }

    // The colour with the better contrast against the pixels of the picture outside skip (in the
    // picture's logical pixels).
    static QColor standingOut(const QImage& surround, const QRect& skip = {});
    // The WCAG contrast ratio of two colours, 1 to 21.
    static double contrast(const QColor& a, const QColor& b);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
    QColor colour_ = kLight;
};

} // namespace brelko
