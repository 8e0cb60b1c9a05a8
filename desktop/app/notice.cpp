#include "desktop/app/notice.h"

#include <QFont>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace brelko {

Notice::Notice(QWidget* parent, bool clickable) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    if (clickable) {
        setTextFormat(Qt::RichText);
        setCursor(Qt::PointingHandCursor);
    } else {
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // White on near-black reads on any skin.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, QColor(20, 20, 20));
    setPalette(colours);
    hide();
}

void Notice::placeUnder(const QRect& above, double scale, int gap) {
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(12, static_cast<int>(std::lround(13 * scale))));
    setFont(font);
    const QSize size = sizeHint() + QSize(font.pixelSize(), font.pixelSize() / 2);
    const QRect window = parentWidget()->rect();
    const int left =
        std::clamp(above.center().x() - size.width() / 2, 0, std::max(0, window.width() - size.width()));
    const int space = std::max(2, static_cast<int>(std::lround(gap * scale)));
    const int top = std::min(above.bottom() + 1 + space, std::max(0, window.height() - size.height()));
    setGeometry(QRect(QPoint(left, top), size));
}

void Notice::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the notice.
void Notice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressedInside_ && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    pressedInside_ = false;
}

} // namespace brelko
