#include "desktop/dialogs/dialog_style.h"

#include <QLabel>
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

void placeLabel(QLabel& label, const QRect& geometry, const QString& text, const QFont& font,
                const QColor& colour, Qt::Alignment alignment) {
    label.setGeometry(geometry);
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
    label.setFont(font);
    label.setAlignment(alignment | Qt::AlignVCenter);
    label.setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(label, colour);
}

void setListColours(QWidget& list) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    list.setPalette(palette);
}

} // namespace brelko
