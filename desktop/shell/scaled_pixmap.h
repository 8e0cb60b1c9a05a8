#pragma once

#include <QImage>
#include <QPixmap>

class QWidget;

namespace brelko {

// A picture drawn in logical pixels as a pixmap for the widget's screen: at a scale factor other than 1
// smoothly scaled to device pixels, so it shows at its own logical size without blocky doubled pixels.
QPixmap scaledPixmap(const QImage& image, const QWidget& widget);

} // namespace brelko
