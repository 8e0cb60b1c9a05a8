#include "dialogs/dialog_style.h"

#include <QPalette>
#include <QWidget>

namespace brelko {

QFont dialogFont(int pixelSize, unsigned style) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold((style & FontBold) != 0);
    font.setItalic((style & FontItalic) != 0);
    font.setUnderline((style & FontUnderline) != 0);
    return font;
}

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

void setBackgroundColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace brelko
