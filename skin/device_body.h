#pragma once

#include "skin/segment_sheet.h"

#include <QImage>
#include <vector>

namespace brelko::skin {

// The device picture: the body standing on the see-through key colour (stored with zero alpha, so a
// full-screen backdrop shows around it too), the face plate, the buttons, the printed labels and the
// LCD glass with its printed art and the faint ghosts of every segment, the digits' eights included; at
// a density, with the segments and the eight drawn at that density.
QImage deviceBody(const std::vector<SkinPicture>& segments, const QImage& eight, int density);

// The device as it looks when switched on, every segment and all four eights lit: the manual's figure.
QImage litDevice(const QImage& body, const std::vector<SkinPicture>& segments, const QImage& eight,
                 int density);

// The glass sheen laid over the LCD above every segment, the size of the LCD.
QImage glassSheen(int density);

} // namespace brelko::skin
