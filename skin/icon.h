#pragma once

#include <QByteArray>
#include <QImage>

namespace brelko::skin {

// The program's icon at `size` x `size` pixels. Below 128 pixels it is a pictogram drawn on a grid of 16
// units, so its shapes keep whole pixels at 16, 32, 48 and 64: the red body, the LCD with the hero and a
// duckling on it, and the two yellow buttons. From 128 pixels up it is the lit device's face cropped
// square around the LCD, with rounded corners.
QImage programIcon(const QImage& litDevice, int size);

// The pictogram as a scalable SVG document.
QByteArray programIconSvg();

} // namespace brelko::skin
