#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QRect;
class QString;
class QWidget;

namespace brelko {

// The dark blue of the side windows' backgrounds and the medium blue of the splash links.
inline const QColor kDarkBlue{8, 41, 82};
inline const QColor kMediumBlue{24, 82, 148};

enum FontStyle : unsigned {
    FontRegular = 0,
    FontBold = 1,
    FontItalic = 2,
    FontUnderline = 4,
};

// Liberation Sans, the metric twin of the fonts the dialogs are laid out for, at a character height in
// pixels.
QFont dialogFont(int pixelSize, unsigned style = FontRegular);

// Sets the colour a widget's text is drawn in.
void setTextColour(QWidget& widget, const QColor& colour);

// Fills a widget's background with one colour.
void setBackgroundColour(QWidget& widget, const QColor& colour);

// Places a label with its plain text, font, colour and alignment (centred vertically) on a transparent
// background.
void placeLabel(QLabel& label, const QRect& geometry, const QString& text, const QFont& font,
                const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft);

// Black text on white, for the drop-down lists on the dialogs' dark backgrounds.
void setListColours(QWidget& list);

} // namespace brelko
