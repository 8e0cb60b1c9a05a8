#pragma once

#include <QImage>

namespace brelko::skin {

// The program's icon at `size` x `size` pixels: the lit device, cut to its body, scaled to fit and
// centred on a transparent square.
QImage programIcon(const QImage& litDevice, int size);

} // namespace brelko::skin
