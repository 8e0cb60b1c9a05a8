#include "desktop/app/undo_notice.h"

#include <QFont>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace brelko {

UndoNotice::UndoNotice(QWidget* parent) : QLabel(parent) {
    setText(tr("High scores reset - <u>Undo</u>"));
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // White on near-black reads on any skin.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, QColor(20, 20, 20));
    setPalette(colours);
    hide();
}

void UndoNotice::placeUnder(const QRect& lcd, double scale) {
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(12, static_cast<int>(std::lround(13 * scale))));
    setFont(font);
    const QSize size = sizeHint() + QSize(font.pixelSize(), font.pixelSize() / 2);
    const QRect window = parentWidget()->rect();
    const int left =
        std::clamp(lcd.center().x() - size.width() / 2, 0, std::max(0, window.width() - size.width()));
    const int gap = std::max(2, static_cast<int>(std::lround(12 * scale)));
    const int top = std::min(lcd.bottom() + 1 + gap, std::max(0, window.height() - size.height()));
    setGeometry(QRect(QPoint(left, top), size));
}

void UndoNotice::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the notice.
void UndoNotice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressedInside_ && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    pressedInside_ = false;
}

} // namespace brelko
