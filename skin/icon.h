#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace brelko::skin {

// The program's icon of `size` x `size` at a density, so that many times as many pixels. Below a size of
// 128 it is a pictogram drawn on a grid of 16 units, so its shapes keep whole pixels at 16, 32, 48 and 64:
// the red body, the LCD with the hero and a duckling on it, and the two yellow buttons. From 128 up it is
// the lit device's face cropped square around the LCD, with rounded corners, taken from the lowest of
// the lit device's densities (litDevices[N - 1] at density N) that has the pixels.
QImage programIcon(const std::vector<QImage>& litDevices, int size, int density);

// The pictogram as a scalable SVG document.
QByteArray programIconSvg();

} // namespace brelko::skin
