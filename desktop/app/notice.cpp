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

void Notice::fitTo(double scale) {
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(12, static_cast<int>(std::lround(13 * scale))));
    setFont(font);
    resize(sizeHint() + QSize(font.pixelSize(), font.pixelSize() / 2));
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
